#include "game/GameApp.h"

namespace hive {

int RunGame() {
    return 0;
}

}  // namespace hive
