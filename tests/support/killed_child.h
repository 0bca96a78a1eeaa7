#pragma once
// Runs a piece of a test in a child process that is killed (SIGKILL) the moment the piece
// returns, as the system ends a game it throws out of memory: whatever the piece reported
// as written must be found afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// `work` runs in the child and answers whether it got as far as the kill; a false answer
// ends the child normally instead, which the result reports with the child's status.
template <class Work>
testing::AssertionResult KilledRightAfter(Work work) {
  const pid_t child = fork();
  if (child < 0) return testing::AssertionFailure() << "fork failed";
  if (child == 0) {
    if (!work()) _exit(3);
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return testing::AssertionFailure() << "waitpid failed";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "child exited with " << status;
}
