#pragma once
// Include once in every Qt test file: one QApplication for the whole test
// program, created before the first test on the offscreen platform (unless
// QT_QPA_PLATFORM names another) and destroyed after the last.

#include <gtest/gtest.h>

#include <QApplication>

namespace Testing {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete application_;
        application_ = nullptr;
    }

private:
    // QApplication keeps references to both for its whole life.
    inline static int argc_ = 1;
    inline static char name_[] = "corvane-test";
    inline static char* argv_[] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

inline ::testing::Environment* const qtApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace Testing
