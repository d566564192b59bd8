// The one index of the editor's profile values: for each, its section, value name, type and
// default. Every read and write of the profile goes through these constants, e.g.
//     app.GetProfileInt(settings::General::UseMDI.section, settings::General::UseMDI.name,
//                       settings::General::UseMDI.def);
// The profile lives under HKEY_CURRENT_USER\Software\Marrowby\Verbix\<section>; integers are
// stored as DWORDs (booleans as 0 and 1), strings as strings, the margins as 16 binary bytes.
// Free of Windows headers, so the native tests see the same names.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace verbix {
namespace settings {

// The company key passed to SetRegistryKey; the application key is the string AFX_IDS_APP_TITLE, "Verbix".
inline constexpr const char* kCompany = "Marrowby";
inline constexpr const char* kApplication = "Verbix";

// An integer value and the default used when it is missing.
struct IntSetting {
    const char* section;
    const char* name;
    int def;
};

// A string value and the default used when it is missing.
struct StringSetting {
    const char* section;
    const char* name;
    const char* def;
};

// A value whose default the reader supplies (the engine's current value, or "unchanged").
struct ValueName {
    const char* section;
    const char* name;
};

// Section names.
namespace section {
inline constexpr const char* General = "General";
inline constexpr const char* Save = "Save";
inline constexpr const char* Filters = "Filters";
inline constexpr const char* DefaultFont = "DefaultFont";
inline constexpr const char* Speech = "Speech";
inline constexpr const char* FramePosition = "FramePosition";
// Kept by the class library: the recent-file list, and the prefix of the bar-state sections.
inline constexpr const char* RecentFileList = "Recent File List";
inline constexpr const char* ToolbarPositions = "Toolbar Positions";
}  // namespace section

// Section "General". Values marked "next start" are read once at start-up only.
namespace General {
inline constexpr IntSetting UseMDI{section::General, "UseMDI", 0};                  // next start
inline constexpr IntSetting UseRichEdit20{section::General, "UseRichEdit20", 0};    // next start
inline constexpr IntSetting PlainHTMLHelp{section::General, "PlainHTMLHelp", 0};
inline constexpr IntSetting MRUSize{section::General, "MRUSize", 4};  // 0..16, next start
inline constexpr IntSetting AutoUpdate{section::General, "AutoUpdate", 1};  // file notification
inline constexpr IntSetting MinimizeToTray{section::General, "MinimizeToTray", 0};
inline constexpr IntSetting FlatToolbar{section::General, "FlatToolbar", 0};
inline constexpr IntSetting BitmapMenu{section::General, "BitmapMenu", 0};  // next start
inline constexpr IntSetting RememberPosition{section::General, "RememberPosition", 0};
inline constexpr IntSetting ReuseInstance{section::General, "ReuseInstance", 0};
inline constexpr IntSetting MDIMaximize{section::General, "MDIMaximize", 0};
inline constexpr IntSetting StartWithEmpty{section::General, "StartWithEmpty", 1};
inline constexpr IntSetting FullCaption{section::General, "FullCaption", 0};    // next start
inline constexpr IntSetting OnlyFilename{section::General, "OnlyFilename", 0};  // next start
inline constexpr IntSetting TitlePrefix{section::General, "TitlePrefix", 1};    // next start
inline constexpr IntSetting CheckAssociation{section::General, "CheckAssociation", 1};
inline constexpr IntSetting LoadToolbarPositions{section::General, "LoadToolbarPositions", 0};
inline constexpr IntSetting WordWrap{section::General, "WordWrap", 0};
inline constexpr IntSetting WordSelection{section::General, "WordSelection", 0};
inline constexpr IntSetting DragDrop{section::General, "DragDrop", 1};
// Binary, 16 bytes: the print margins in twips; read with ReadMargins, written with
// EncodeMargins. Missing: 400 twips on each side (Margins{}).
inline constexpr ValueName Margin{section::General, "Margin"};
}  // namespace General

// Section "Save".
namespace Save {
inline constexpr IntSetting AutoSave{section::Save, "AutoSave", 0};
inline constexpr IntSetting AutoSaveTime{section::Save, "AutoSaveTime", 5};  // minutes
inline constexpr IntSetting CreateBackup{section::Save, "CreateBackup", 0};
// Recovery copies of unsaved documents in the user's profile folder.
inline constexpr IntSetting Recovery{section::Save, "Recovery", 1};
}  // namespace Save

// Section "Filters": "Number" entries named "0", "1", ... (EntryName), each a description,
// a blank and the patterns in parentheses.
namespace Filters {
inline constexpr IntSetting Number{section::Filters, "Number", 0};
inline constexpr const char* kEntryDefault = "";
// What start-up writes when "Number" reads 0.
inline constexpr int kDefaultCount = 2;
inline constexpr std::array<const char*, kDefaultCount> kDefaultEntries{
    "Text Files (*.txt)", "All Files (*.*)"};
// The value name of entry i: the decimal number without leading zeros.
std::string EntryName(int index);
}  // namespace Filters

// Section "DefaultFont": a Courier New font of 10 points, black, without effects.
namespace DefaultFont {
inline constexpr IntSetting Height{section::DefaultFont, "Height", 200};  // twips
inline constexpr IntSetting Offset{section::DefaultFont, "Offset", 0};    // twips
inline constexpr IntSetting Color{section::DefaultFont, "Color", 0};      // COLORREF
inline constexpr IntSetting CharSet{section::DefaultFont, "CharSet", 0};  // low 8 bits used
inline constexpr IntSetting PitchAndFamily{section::DefaultFont, "PitchAndFamily", 0};
inline constexpr StringSetting FaceName{section::DefaultFont, "FaceName", "Courier New"};
inline constexpr IntSetting Bold{section::DefaultFont, "Bold", 0};
inline constexpr IntSetting Italic{section::DefaultFont, "Italic", 0};
inline constexpr IntSetting Strikeout{section::DefaultFont, "Strikeout", 0};
inline constexpr IntSetting Underline{section::DefaultFont, "Underline", 0};
}  // namespace DefaultFont

// Section "Speech": each read with the engine's current value as its default; written in the
// order Volume, Rate, Pitch, Pause, Speaker.
namespace Speech {
inline constexpr ValueName Volume{section::Speech, "Volume"};
inline constexpr ValueName Rate{section::Speech, "Rate"};
inline constexpr ValueName Pitch{section::Speech, "Pitch"};
inline constexpr ValueName Pause{section::Speech, "Pause"};
inline constexpr ValueName Speaker{section::Speech, "Speaker"};  // 1..9
}  // namespace Speech

// The window placement, written and read in this order under a section the caller names
// (the main frame uses section::FramePosition). No defaults: a missing value leaves the
// placement member unchanged.
namespace FramePosition {
inline constexpr const char* CmdShow = "CmdShow";
inline constexpr const char* Left = "left";
inline constexpr const char* Right = "right";
inline constexpr const char* Top = "top";
inline constexpr const char* Bottom = "bottom";
}  // namespace FramePosition

// Outside the per-user profile: HKEY_LOCAL_MACHINE\Software\Marrowby\Verbix\General holds the
// editor's path for the launcher.
namespace Machine {
inline constexpr ValueName ExeLocation{section::General, "Exe Location"};
}  // namespace Machine

// Every integer value of the index, for checks over the whole table.
inline constexpr IntSetting kIntSettings[] = {
    General::UseMDI, General::UseRichEdit20, General::PlainHTMLHelp, General::MRUSize,
    General::AutoUpdate, General::MinimizeToTray, General::FlatToolbar, General::BitmapMenu,
    General::RememberPosition, General::ReuseInstance, General::MDIMaximize,
    General::StartWithEmpty, General::FullCaption, General::OnlyFilename, General::TitlePrefix,
    General::CheckAssociation, General::LoadToolbarPositions, General::WordWrap,
    General::WordSelection, General::DragDrop,
    Save::AutoSave, Save::AutoSaveTime, Save::CreateBackup, Save::Recovery,
    Filters::Number,
    DefaultFont::Height, DefaultFont::Offset, DefaultFont::Color, DefaultFont::CharSet,
    DefaultFont::PitchAndFamily, DefaultFont::Bold, DefaultFont::Italic,
    DefaultFont::Strikeout, DefaultFont::Underline,
};

// The longest recent-file list the MRU Size menu offers.
inline constexpr int kMaxMRUSize = 16;

// The stored "MRUSize" brought into 0..16, so the class library never sees a length it cannot
// show.
int ClampMRUSize(int stored);

// The most file types the Filters section is read for; a stored "Number" beyond it (or
// below 0) is brought into 0..kMaxFilterCount.
inline constexpr int kMaxFilterCount = 256;
int ClampFilterCount(int stored);

// The widest stored margin taken, in twips (22 inches); a value with any margin outside
// 0..kMaxMarginTwips counts as missing.
inline constexpr std::int32_t kMaxMarginTwips = 22 * 1440;

// The print margins in twips, in the stored order.
struct Margins {
    std::int32_t left = 400;
    std::int32_t top = 400;
    std::int32_t right = 400;
    std::int32_t bottom = 400;
};

// The size of a stored "Margin" value: four 32-bit little-endian integers.
inline constexpr std::size_t kMarginBytes = 16;

// Takes a stored "Margin" value into `margins` when it is exactly 16 bytes long and every
// margin lies in 0..kMaxMarginTwips, and returns true; any other value (or none) leaves
// `margins` as it was and returns false.
bool ReadMargins(const void* data, std::size_t size, Margins& margins);

// The 16 bytes to store as "Margin".
std::array<unsigned char, kMarginBytes> EncodeMargins(const Margins& margins);

}  // namespace settings
}  // namespace verbix
