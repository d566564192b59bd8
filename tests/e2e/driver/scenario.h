// The base of every end-to-end scenario (a GoogleTest fixture): a clean profile and a fresh
// temporary folder before, and afterwards nothing left running, the Software\Marrowby keys
// deleted and the folder removed.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "e2e_driver.h"
#include "probe_protocol.h"

namespace e2e {

// Time-outs of the scenarios, generous for a loaded machine under Wine.
constexpr DWORD kAppearMs = 20000;  // a window, dialog or file to appear
constexpr DWORD kExitMs = 20000;    // a process to end once told to
constexpr DWORD kStayMs = 1000;     // how long a process must stay alive to count as waiting

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        // Check for Updates asks a closed loopback port unless a scenario serves it.
        SetEnvironmentVariableA("VERBIX_UPDATE_URL", "http://127.0.0.1:9/software.ini");
        KillLeftovers();
        ASSERT_TRUE(ResetUserProfile());
        ASSERT_TRUE(ResetMachineProfile());
        temp_.reset(new TempDir("e2e"));
        ASSERT_TRUE(PathExists(temp_->Path()));
    }

    void TearDown() override {
        processes_.clear();  // ends whatever still runs
        KillLeftovers();
        EXPECT_TRUE(ResetUserProfile());
        EXPECT_TRUE(ResetMachineProfile());
        temp_.reset();
    }

    // Window classes whose processes are ended after each scenario (started by the programs
    // under test, so not held here). Scenarios add their own.
    std::vector<std::string> leftoverClasses_{probe::kWindowClass};

    // The scenario's fresh folder.
    const std::string& Dir() const { return temp_->Path(); }
    // A path inside the scenario's folder.
    std::string InDir(const std::string& name) const { return JoinPath(temp_->Path(), name); }

    // Starts a program that the scenario holds (and ends at its end if it still runs).
    Process& Start(const std::string& commandLine, int showCommand = SW_SHOWNORMAL,
                   const StartOptions& options = StartOptions()) {
        processes_.emplace_back(Process::Start(commandLine, showCommand, options));
        return processes_.back();
    }

private:
    void KillLeftovers() {
        for (const std::string& c : leftoverClasses_) KillProcessesWithWindowClass(c.c_str());
    }

    std::unique_ptr<TempDir> temp_;
    std::deque<Process> processes_;
};

}  // namespace e2e
