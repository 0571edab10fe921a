#pragma once
// The core's UTF-8 text as the views' QString.

#include <QString>
#include <string>

namespace Platform {

inline QString QtText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace Platform
