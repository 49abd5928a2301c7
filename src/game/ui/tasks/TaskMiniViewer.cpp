/*
 * Draws one task as an icon, a frame and an optional progress bar, and redraws them whenever the
 * task signals. Init stores the task, connects to it and paints the first state. After that each
 * signal leads to UpdateVisual, which reads the state from the task afresh, so no signal has to
 * carry it. Destroying the component drops the connections.
 */
#include "game/ui/tasks/TaskMiniViewer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/level/scenario/LevelTask.h"
#include "game/ui/tasks/TaskProgressBar.h"

namespace hive {

void TaskMiniViewer::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_icoImage", _icoImage);
    fields.Required("_field", _field);
    fields.Required("_progressBar", _progressBar);
    fields.Required("_unActiveSprite", _unActiveSprite);
    fields.Required("_activSprite", _activSprite);
    fields.Required("_completeSprite", _completeSprite);
    fields.Required("_completedObject", _completedObject);
    fields.Constructor(this, &TaskMiniViewer::Constructor);
}

void TaskMiniViewer::Constructor(hf::AssetStore& assets) {
    _assets = &assets;
}

void TaskMiniViewer::OnDestroyed() {
    UnSubscribe();
}

void TaskMiniViewer::Init(LevelTask& task) {
    _levelTask = task;
    std::string ico = task.Ico();
    // A task with no icon name leaves the image with the sprite it already has.
    if (!ico.empty() && _assets) _icoImage->SetSprite(_assets->Load<hf::Sprite>(ico));
    // The bar starts closed. UpdateVisual below opens it again at once if the task is already
    // running and has progress.
    _progressBar->Deactivate();
    Subscribe();
    UpdateVisual();
}

void TaskMiniViewer::Subscribe() {
    LevelTask* task = _levelTask.TryGet();
    // The flag keeps a second call from connecting the handlers twice.
    if (_isSubscribed || !task) return;
    _isSubscribed = true;
    _activated = task->TaskActivated.Connect(*this, [this] { UpdateVisual(); });
    _updated = task->TaskUpdated.Connect(*this, [this] { UpdateVisual(); });
    _completed = task->TaskCompleted.Connect(*this, [this](LevelTask&) { OnTaskCompleted(); });
}

void TaskMiniViewer::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    LevelTask* task = _levelTask.TryGet();
    // The task may be gone before its icon; then there is nothing left to disconnect from.
    if (!task) return;
    task->TaskActivated.Disconnect(_activated);
    task->TaskUpdated.Disconnect(_updated);
    task->TaskCompleted.Disconnect(_completed);
}

void TaskMiniViewer::UpdateVisual() {
    LevelTask* task = _levelTask.TryGet();
    if (!task) return;
    // Opened once only: from then on the bar reads the progress by itself every frame.
    if (task->IsProgressable() && task->IsActive() && !_progressBar->IsActive) _progressBar->Activate(*task);
    _animator->SetBool(ActiveParameter, task->IsActive());
    _icoImage->Object().SetActive(!task->IsCompleted());
    _completedObject->SetActive(task->IsCompleted());
    // Completion is tested first, so it wins even if the task still reports itself active.
    const auto& frame = task->IsCompleted() ? _completeSprite
                        : task->IsActive()  ? _activSprite
                                            : _unActiveSprite;
    _field->SetSprite(frame.Shared());
}

void TaskMiniViewer::OnTaskCompleted() {
    UpdateVisual();
    // Closed after the redraw, because UpdateVisual may open the bar while the task still counts
    // as active.
    _progressBar->Deactivate();
}

}  // namespace hive
