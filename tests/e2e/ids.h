// The editor's command ids as the scenarios send them (WM_COMMAND), and the print preview's
// bar, in one place for every end-to-end file. Written out as numbers on purpose, independent
// of res/resource.h, so that a changed id in the resources shows as a failing scenario. Some
// commands go by two names.
#pragma once

namespace e2e {

constexpr int kLinkCopyShortcut = 32771;
constexpr int kLinkProperties = 32773;
constexpr int kLinkOpen = 32776;
constexpr int kWordWrap = 32776;
constexpr int kTrayOpen = 32779;
constexpr int kDateTime = 32780;
constexpr int kNewInstance = 32790;
constexpr int kCloseAll = 32793;
constexpr int kFileProperties = 32795;
constexpr int kFullScreen = 32799;
constexpr int kSpeak = 32800;
constexpr int kDeleteLine = 32804;
constexpr int kSpeechSettings = 32805;
constexpr int kUpper = 32808;
constexpr int kLower = 32809;
constexpr int kToggleCase = 32812;
constexpr int kMRUSize0 = 32822;  // View > MRU Size > "n" is kMRUSize0 + n
constexpr int kGoTo = 32843;
constexpr int kSaveAll = 32846;
constexpr int kRevert = 32851;
constexpr int kCapitalize = 32858;
constexpr int kFontIncrease = 32864;
constexpr int kFontDecrease = 32865;
constexpr int kCheckAtStartup = 32871;
constexpr int kRevertToNotepad = 32879;
constexpr int kCheckNow = 32882;
constexpr int kHomePage = 32883;
constexpr int kAuthorPage = 32904;
constexpr int kFeedback = 32905;
constexpr int kSpellCheck = 32913;
constexpr int kSpellDictionaries = 32916;
constexpr int kSpellPreferences = 32917;
constexpr int kFindInFiles = 32930;
constexpr int kCheckForUpdates = 32935;
constexpr int kPause = 32954;
constexpr int kAppend = 32957;
constexpr int kOpenSystemFiles = 32960;
constexpr int kOptions = 32963;
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileClose = 57602;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kPageSetup = 57605;
constexpr int kPrint = 57607;
constexpr int kPreview = 57609;
constexpr int kRecentFile = 57616;
constexpr int kRecentFile1 = 57616;
constexpr int kRecentFirst = 57616;
constexpr int kRecentFile2 = 57617;
constexpr int kRecentLast = 57631;
constexpr int kCopy = 57634;
constexpr int kCut = 57635;
constexpr int kFind = 57636;
constexpr int kPaste = 57637;
constexpr int kFindNext = 57640;
constexpr int kReplace = 57641;
constexpr int kEditSelectAll = 57642;
constexpr int kEditUndo = 57643;
constexpr int kUndo = 57643;
constexpr int kRedo = 57644;
constexpr int kAbout = 57664;
constexpr int kHelpTopics = 57666;
constexpr int kHelp = 57670;
constexpr int kClose = 58112;
constexpr int kNumPage = 58113;
constexpr int kNext = 58114;
constexpr int kPrev = 58115;
constexpr int kPrintButton = 58116;
constexpr int kZoomIn = 58117;
constexpr int kZoomOut = 58118;
constexpr int kPreviewBar = 59397;

}  // namespace e2e
