// Linked into every test binary: each test starts from one reset of the run-wide state, so tests
// pass in any order and never lean on another test's leftovers.
#include <gtest/gtest.h>

#include "Core/RunState.h"

namespace {

class RunStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Engine::ResetRunState(); }
};

const bool gInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunStateReset);
    return true;
}();

}  // namespace
