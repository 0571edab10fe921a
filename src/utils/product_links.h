#pragma once
// The maker's addresses as the product names them: its web site, the page
// from which every product can be downloaded and the technical support
// mailbox. They are settings of the product, named here once for every
// window that shows or opens them (Options dialog, about box, help menu).

namespace Utils {

inline constexpr const char* MakerWebAddress = "https://www.quillfen.example";
inline constexpr const char* ProductDownloadPage = "https://www.quillfen.example/downloads";
inline constexpr const char* SupportEmailAddress = "support@quillfen.example";

}  // namespace Utils
