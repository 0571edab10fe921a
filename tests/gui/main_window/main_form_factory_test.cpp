/*
 * Checks that the factory hands a window a controller that has already loaded the current project.
 * The project must be saved and named in the settings before the factory runs.
 */
#include "gui/main_window/main_form_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/project/project_manager.h"
#include "gui/main_window/main_form_controller.h"
#include "support/installation_fixture.h"

namespace {

using Testing::InstallationTest;

class OwningView : public Gui::MainFormView {
public:
    // Takes ownership: a controller held before is deleted, and the last one goes with the window.
    void SetController(Gui::MainFormController* controller) override { controller_.reset(controller); }
    void ShowView() override {}
    Gui::MainFormController* Controller() const { return controller_.get(); }

private:
    std::unique_ptr<Gui::MainFormController> controller_;
};

TEST_F(InstallationTest, TheWindowGetsAControllerThatHasLoadedTheCurrentProject) {
    App::ProjectParms project;
    project.Details.Name = "Gulf";
    App::Settings().SetCurrentProject(App::ProjectManager().SaveProject(project).path);

    OwningView window;
    Gui::CreateMainFormController(window);
    ASSERT_NE(window.Controller(), nullptr);
    EXPECT_EQ(window.Controller()->GetProjectName(), "Gulf");
    EXPECT_FALSE(window.Controller()->IsModified());
}

}  // namespace
