// Any bytes must load without harm, and what a load makes of them must survive
// a save and a second load unchanged: load(save(load(x))) = load(x).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ini/ini_document.h"
#include "app/ini/ini_file_encoding.h"

namespace {

std::string LoadAndSave(std::string_view bytes, App::IniFileEncoding& encoding) {
    App::DecodedIniText decoded = App::DecodeIniFile(std::string(bytes));
    encoding = decoded.encoding;
    return App::EncodeIniFile(App::IniDocument::Parse(std::move(decoded.text)).Text(), encoding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App::IniFileEncoding firstEncoding{}, secondEncoding{};
    const std::string once = LoadAndSave(std::string_view(reinterpret_cast<const char*>(data), size), firstEncoding);
    const std::string twice = LoadAndSave(once, secondEncoding);
    if (once != twice) std::abort();
    return 0;
}
