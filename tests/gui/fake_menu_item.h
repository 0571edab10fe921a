#pragma once
// A menu item for the mediator tests: records its sub-items ("-" for a
// separator, greyed ones apart), whether it is enabled and how often it was
// rebuilt, and lets a test choose a sub-item by caption.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/menus/menu_item.h"

namespace Testing {

class FakeMenuItem : public Gui::MenuItem {
public:
    void ClearSubItems() override {
        ++clears;
        items_.clear();
        disabled.clear();
    }
    void AddSubItem(const std::string& caption, std::function<void()> chosen) override {
        items_.push_back({caption, std::move(chosen)});
    }
    void AddDisabledSubItem(const std::string& caption) override {
        items_.push_back({caption, {}});
        disabled.push_back(caption);
    }
    void AddSeparator() override { items_.push_back({"-", {}}); }
    void SetEnabled(bool isEnabled) override { enabled = isEnabled; }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const Item& item : items_) captions.push_back(item.Caption);
        return captions;
    }

    void Choose(const std::string& caption) {
        for (const Item& item : items_)
            if (item.Caption == caption && item.Chosen) {
                const auto chosen = item.Chosen;  // choosing may rebuild the menu
                chosen();
                return;
            }
        ADD_FAILURE() << "no sub-item " << caption;
    }

    bool enabled = true;
    int clears = 0;
    std::vector<std::string> disabled;  // greyed sub-items, in menu order

private:
    struct Item {
        std::string Caption;
        std::function<void()> Chosen;
    };
    std::vector<Item> items_;
};

}  // namespace Testing
