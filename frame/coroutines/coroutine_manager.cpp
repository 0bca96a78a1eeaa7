/*
 * Passes callbacks and routines on to one CoroutineRunner, which the constructor puts on an object
 * that outlives scene loads. Queue calls go to the runner itself, while callback lists are first
 * made into a routine that the engine::Task overload of DoAction starts on it. The runner is
 * fetched from its handle for each request, and when there is none the request is dropped without
 * a log.
 */
#include "frame/coroutines/coroutine_manager.h"

#include "engine/game_object.h"
#include "engine/world.h"

CoroutineManager::CoroutineManager() {
  engine::GameObject* object = engine::World::CreateObject("CoroutineRunner");
  hoster_ = object->AddComponent<CoroutineRunner>()->handle<CoroutineRunner>();
  engine::World::DontDestroyOnLoad(object);
}

void CoroutineManager::DoAction(std::vector<CoroutineRunner::Action> callbacks) {
  // ActionOneByOne returns an engine::Task, so this picks the other overload and does not call
  // itself.
  DoAction(CoroutineRunner::ActionOneByOne(std::move(callbacks)));
}

void CoroutineManager::DoActionWithDelay(std::vector<CoroutineRunner::Action> callbacks, float delay) {
  DoAction(CoroutineRunner::ActionOneByOneWithDelay(std::move(callbacks), delay));
}

void CoroutineManager::QueueAction(const std::string& taskName, CoroutineRunner::Action callback) {
  if (CoroutineRunner* runner = hoster_.get()) runner->AddActionToQueue(taskName, std::move(callback));
}

void CoroutineManager::ImmediateAction(CoroutineRunner::Action callback) {
  if (CoroutineRunner* runner = hoster_.get()) runner->AddActionToImmediate(std::move(callback));
}

void CoroutineManager::ClearQueue(const std::string& taskName) {
  if (CoroutineRunner* runner = hoster_.get()) runner->ClearQueue(taskName);
}

void CoroutineManager::DoAction(engine::Task routine) {
  if (CoroutineRunner* runner = hoster_.get()) engine::TaskRunner::Start(std::move(routine), runner);
}

void CoroutineManager::Dispose() {
  if (CoroutineRunner* runner = hoster_.get()) engine::World::Destroy(runner);
}
