#pragma once
// A form factory for tests: each Options dialog it makes runs the next
// script, which plays the user on the dialog's controller (no script: the user
// cancels at once); about boxes are recorded, not shown. It logs what happens
// to its dialogs in order. Installed for its lifetime.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gui/form_factory.h"

namespace Testing {

class ScriptedFormFactory : public Gui::FormFactory {
public:
    using OptionsScript = std::function<void(Gui::SettingsFormController&)>;

    struct AboutRequest {
        std::string Caption;
        App::AboutInfo Info;
    };

    ScriptedFormFactory() { Gui::SetFormFactory(this); }
    ~ScriptedFormFactory() override { Gui::SetFormFactory(nullptr); }

    void OnOptions(OptionsScript script) { scripts_.push_back(std::move(script)); }

    // "created 1", "shown 1 with controller", "destroyed 1", ... for each Options dialog.
    const std::vector<std::string>& Log() const { return log_; }
    const std::vector<AboutRequest>& AboutBoxes() const { return aboutBoxes_; }

    std::unique_ptr<Gui::SettingsFormView> CreateSettingsForm() override {
        OptionsScript script = scripts_.empty() ? OptionsScript() : std::move(scripts_.front());
        if (!scripts_.empty()) scripts_.pop_front();
        return std::make_unique<ScriptedSettingsForm>(log_, ++formCount_, std::move(script));
    }

    void ShowAboutBox(const std::string& caption, const App::AboutInfo& info) override {
        aboutBoxes_.push_back({caption, info});
    }

private:
    class ScriptedSettingsForm : public Gui::SettingsFormView {
    public:
        ScriptedSettingsForm(std::vector<std::string>& log, int number, OptionsScript script)
            : log_(log), name_(std::to_string(number)), script_(std::move(script)) {
            log_.push_back("created " + name_);
        }
        ~ScriptedSettingsForm() override { log_.push_back("destroyed " + name_); }

        void SetController(Gui::SettingsFormController* controller) override { controller_ = controller; }
        void ShowView() override {
            log_.push_back("shown " + name_ + (controller_ ? " with controller" : " without controller"));
            if (script_ && controller_) script_(*controller_);
        }

    private:
        std::vector<std::string>& log_;
        std::string name_;
        OptionsScript script_;
        Gui::SettingsFormController* controller_ = nullptr;
    };

    std::deque<OptionsScript> scripts_;
    std::vector<std::string> log_;
    std::vector<AboutRequest> aboutBoxes_;
    int formCount_ = 0;
};

}  // namespace Testing
