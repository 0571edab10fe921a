/*
 * Checks that a controller base passes each newly set view to its attach hook and keeps the latest
 * as current.
 */
#include "gui/controller_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/view_base.h"

namespace {

// Each class names the other as a template argument, so one must be declared ahead.
class CountingController;

class NamedView : public Gui::ViewBase<CountingController> {
public:
    explicit NamedView(int id) : id(id) {}
    void SetController(CountingController* c) override { controller = c; }
    void ShowView() override {}
    int id;
    CountingController* controller = nullptr;
};

class CountingController : public Gui::ControllerBase<NamedView> {
public:
    std::vector<int> attached;  // the id of the view at each OnViewAttached
    NamedView* Current() const { return View(); }

protected:
    // Reads the id through View(), so the new view must already be in place when the hook runs.
    void OnViewAttached() override { attached.push_back(View()->id); }
};

TEST(ViewFrame, ASecondViewReplacesTheFirstAndIsAnnouncedAgain) {
    CountingController controller;
    EXPECT_EQ(controller.Current(), nullptr);
    NamedView first(1), second(2);
    controller.SetView(&first);
    controller.SetView(&second);
    EXPECT_EQ(controller.Current(), &second);
    EXPECT_EQ(controller.attached, (std::vector<int>{1, 2}));
}

}  // namespace
