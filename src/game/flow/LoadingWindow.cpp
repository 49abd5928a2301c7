/*
 * Binds the window to its required progress bar and shows it by activating its scene object.
 */
#include "game/flow/LoadingWindow.h"

#include "engine/assets/Fields.h"
#include "game/flow/RectTransformBar.h"

namespace hive {

void LoadingWindow::Describe(hf::Fields& fields) {
    fields.Required("ProgressBar", ProgressBar);
}

void LoadingWindow::Show() {
    Object().SetActive(true);
}

}  // namespace hive
