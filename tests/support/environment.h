#pragma once
// The process environment and identity, the same way on every host. Variables
// are set in the system's environment, where the host layer reads them.

#include <string>

namespace Testing {

void SetVariable(const char* name, const std::string& value);
void UnsetVariable(const char* name);

int ProcessId();

}  // namespace Testing
