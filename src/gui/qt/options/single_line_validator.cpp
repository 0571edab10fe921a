/*
 * Answers Invalid, not Intermediate, for control characters, so a line edit refuses the whole
 * change.
 */
#include "gui/qt/options/single_line_validator.h"

#include "utils/text.h"

namespace Gui {

QValidator::State SingleLineValidator::validate(QString& input, int&) const {
    return Utils::HasControlCharacters(input.toStdString()) ? Invalid : Acceptable;
}

}  // namespace Gui
