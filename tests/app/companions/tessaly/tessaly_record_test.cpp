/*
 * Tests how change notices travel from a line of a Tessaly project to the observers attached to
 * that project. RecordingObserver notes who was told, and with which project, in a log that
 * several observers can share. The tests cover the order of observers, repeated attaching, and
 * suspending either the project or a single line.
 */
#include "app/companions/tessaly/tessaly_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using App::tessaly_project_struct;

// Keeps a reference to the caller's log, so the log has to outlive the observer. The stored
// project pointers are only compared and are not owned.
class RecordingObserver : public App::TessalyProjectObserver {
public:
    RecordingObserver(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnProjectChanged(tessaly_project_struct& project) override {
        projects.push_back(&project);
        log_.push_back(name_);
    }
    std::vector<tessaly_project_struct*> projects;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(TessalyProjectObservers, AChangeOfAnyLineReachesTheProjectsObserverWithTheProject) {
    tessaly_project_struct project;
    std::vector<std::string> log;
    RecordingObserver observer("watcher", log);
    project.Attach(&observer);

    for (auto& line : *project.lines) line.Notify();

    ASSERT_EQ(observer.projects.size(), static_cast<std::size_t>(App::TessalyMaxLines));
    for (tessaly_project_struct* told : observer.projects) EXPECT_EQ(told, &project);
}

TEST(TessalyProjectObservers, ObserversAreToldOnceEachInTheOrderAttached) {
    tessaly_project_struct project;
    std::vector<std::string> log;
    RecordingObserver first("first", log);
    RecordingObserver second("second", log);
    project.Attach(&first);
    project.Attach(&second);
    // Attaching the same observer again neither adds a second call nor moves it to the end, hence
    // the expected log first, second.
    project.Attach(&first);

    (*project.lines)[42].Notify();

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(TessalyProjectObservers, ASuspendedProjectTellsNobodyUntilResumed) {
    tessaly_project_struct project;
    std::vector<std::string> log;
    RecordingObserver observer("watcher", log);
    project.Attach(&observer);

    project.Suspend();
    (*project.lines)[0].Notify();
    project.Notify();
    EXPECT_TRUE(log.empty());

    project.Resume();
    (*project.lines)[0].Notify();
    // Notices sent during the suspension are dropped, not saved up: two were sent before Resume
    // and one after it, and the log holds one.
    EXPECT_EQ(log.size(), 1u);
}

TEST(TessalyProjectObservers, ASuspendedLineDoesNotReachItsProject) {
    tessaly_project_struct project;
    std::vector<std::string> log;
    RecordingObserver observer("watcher", log);
    project.Attach(&observer);

    auto& line = (*project.lines)[7];
    // Only this line is suspended; the project itself stays active, so the silence comes from the
    // line.
    line.Suspend();
    line.Notify();
    EXPECT_TRUE(log.empty());
}

}  // namespace
