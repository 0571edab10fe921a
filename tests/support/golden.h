#pragma once
// Byte-for-byte comparison with a reference file under tests/.
// On a mismatch the actual bytes are written beside the reference as
// <reference>.actual and the failure names the first differing line.

#include <string>

namespace Testing {

// Path of a file under the tests/ folder of the source tree.
std::string TestDataPath(const std::string& relativePath);
std::string ReadTestData(const std::string& relativePath);

void ExpectMatchesGolden(const std::string& actualBytes, const std::string& goldenRelativePath);

}  // namespace Testing
