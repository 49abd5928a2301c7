#include "game/GameApp.h"

int main() {
    return hive::RunGame();
}
