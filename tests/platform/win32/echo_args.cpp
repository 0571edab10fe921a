// A stand-in for a companion program or a document's handler: writes its
// working folder and each argument it received, one per line in brackets, to
// echo_args.txt beside itself. The file appears whole (written under another
// name, then renamed), so a test can wait for it.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring BesideMe(const wchar_t* name) {
    wchar_t path[MAX_PATH * 4];
    std::wstring self(path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4));
    return self.substr(0, self.find_last_of(L'\\') + 1) + name;
}

}  // namespace

int main() {
    wchar_t folder[MAX_PATH * 4];
    if (GetCurrentDirectoryW(MAX_PATH * 4, folder) == 0) return 1;
    std::string record = Utf8(folder) + "\n";
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) record += "[" + Utf8(arguments[i]) + "]\n";
    LocalFree(arguments);

    const std::wstring temporary = BesideMe(L"echo_args.tmp");
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
    return ok && MoveFileExW(temporary.c_str(), BesideMe(L"echo_args.txt").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
