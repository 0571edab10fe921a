#pragma once
// Gui::SingleLineValidator refuses text that holds a control character (a tab
// or a line break pasted in), so that an editor whose value reaches a file
// never holds one: in a file it would start lines of its own. Typing cannot
// enter such characters; pasting is refused as a whole.

#include <QValidator>

namespace Gui {

class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace Gui
