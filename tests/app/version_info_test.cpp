// Windows reads bitconv.exe's version and description as Properties, Details
// shows them: through GetFileVersionInfo, here under Wine.
// Usage: version_info_test BITCONV.EXE
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring Widen(const char* text)
{
    // A length of -1 makes the count include the closing null, so the first call gives the room
    // needed and the last step drops that null. "abc" gives size 4 and a string of 3; left in, the
    // null would count in the string's length and spoil comparisons.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size - 1));
    return wide;
}

std::string Narrow(const wchar_t* text)
{
    // As in Widen, the null is counted, written and then cut off. The result is UTF-8, so Polish
    // text compares byte for byte with the expected strings.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(size - 1));
    return narrow;
}

} // namespace

// Exit code 2 means wrong usage, 1 a failed check or unreadable version data, 0 that all matched.
int main(int argc, char* argv[])
{
    if (argc != 2) return 2;
    const std::wstring file = Widen(argv[1]);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0) {
        std::printf("FAIL: no version information in %s\n", argv[1]);
        return 1;
    }
    // VerQueryValueW hands back pointers into this buffer, not copies, so it must outlive fixed,
    // translation and value.
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return 1;

    int failed = 0;
    // A mismatch is counted and the run goes on, so one run reports each string that differs.
    const auto check = [&](const char* what, const std::string& got, const std::string& expected) {
        const bool ok = got == expected;
        std::printf("%s: %s = '%s'%s\n", ok ? "ok" : "FAIL", what, got.c_str(),
                    ok ? "" : (", expected '" + expected + "'").c_str());
        failed += !ok;
    };

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) return 1;
    // Each DWORD packs two 16-bit numbers, the higher first: MS 0x00010002 and LS 0x00030000 give
    // "1.2.3". The fourth number, the low word of LS, is not compared.
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    check("file version", version, BITCONV_EXPECTED_VERSION);

    // As Explorer reads the strings: in the block the version's translation
    // names, its language and code page; Polish, in Unicode.
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation)) {
        std::printf("FAIL: no translation\n");
        return 1;
    }
    // Two numbers of four hex digits and the closing null: 9 characters.
    wchar_t block[9];
    swprintf(block, 9, L"%04x%04x", translation->language, translation->codePage);
    check("translation", Narrow(block), "041504b0");

    for (const auto& [name, expected] :
         {std::pair{L"FileDescription", BITCONV_EXPECTED_DESCRIPTION}, std::pair{L"ProductName", "bitconv"},
          std::pair{L"ProductVersion", BITCONV_EXPECTED_VERSION}, std::pair{L"OriginalFilename", "bitconv.exe"},
          std::pair{L"LegalCopyright", BITCONV_EXPECTED_COPYRIGHT}}) {
        wchar_t* value = nullptr;
        // For the product name this gives \StringFileInfo\041504b0\ProductName.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        const bool found = VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length);
        // A string that is absent becomes "(none)" and fails in check, so Narrow never gets a null
        // pointer.
        check(Narrow(name).c_str(), found && value ? Narrow(value) : std::string("(none)"), expected);
    }
    std::printf("%d failed\n", failed);
    return failed ? 1 : 0;
}
