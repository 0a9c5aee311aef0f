/*
 * Gives the user interface one compile-time table of object names, so that the code refers to a
 * constant and the string itself stands in one place. Most entries are whole names; a few are
 * stems that the caller completes, as addToolButton does when it joins toolButton and a button's
 * key into one QString. Each constant is a QLatin1String, a view of a literal that allocates
 * nothing, and being inline it is one object however many sources include it. Names are unique
 * only within a window: several strings occur under two constants, so a search by name has to
 * start from the right window.
 */
#pragma once

#include <QLatin1String>

// The object name of each window, widget and action, by the name the code
// gives it. The tests and the screenshot tool find the widgets by these
// names, and they do not change.
namespace vocarium::objectName {

// The main window.
inline constexpr QLatin1String mainWindow{"frmMain"};
inline constexpr QLatin1String questionLabel{"Label1"};
inline constexpr QLatin1String answerLabel{"Label2"};
// The notes window's box has this same string. QObject::findChild looks through all descendants by
// default, so search from the window that holds the box and not from a common ancestor.
inline constexpr QLatin1String questionEdit{"Text1"};
inline constexpr QLatin1String answerEdit{"Text2"};
inline constexpr QLatin1String slipNote{"slipNote"};
// Shared with the Cancel button of the Options dialog: the string alone does not tell the two
// apart.
inline constexpr QLatin1String nextButton{"Command1"};
// These four labels count from 0, while the status panels below count from 1.
inline constexpr QLatin1String positionLabel{"Info0"};
inline constexpr QLatin1String passSizeLabel{"Info1"};
inline constexpr QLatin1String recordLabel{"Info2"};
inline constexpr QLatin1String scoreLabel{"Info3"};
// setUpToolBar gives this name to every bar it is handed, so two bars differ by their window and
// not by their name.
inline constexpr QLatin1String toolbar{"tbToolBar"};
inline constexpr QLatin1String statusBar{"sbStatusBar"};
// Followed by the panel's number, 1 to 3.
inline constexpr QLatin1String statusPanel{"sbPanel"};
// Starts with the same two letters as the status bar and its panels, so a match on that prefix
// finds more than the panels; "sbPanel" is the stem that singles them out.
inline constexpr QLatin1String clock{"sbClock"};
// Followed by the button's key ("tbSave").
inline constexpr QLatin1String toolButton{"tb"};

// A menu's name is also the beginning of its entries' names, so look a menu up by the whole
// string: a prefix match on "mnuFile" takes in "mnuFileNew" and the rest.
inline constexpr QLatin1String fileMenu{"mnuFile"};
inline constexpr QLatin1String newAction{"mnuFileNew"};
inline constexpr QLatin1String openAction{"mnuFileOpen"};
inline constexpr QLatin1String closeAction{"mnuFileClose"};
inline constexpr QLatin1String saveAction{"mnuFileSave"};
inline constexpr QLatin1String saveAsAction{"mnuFileSaveAs"};
inline constexpr QLatin1String importAction{"mnuFileImport"};
inline constexpr QLatin1String exportAction{"mnuFileExport"};
inline constexpr QLatin1String propertiesAction{"mnuFileProperties"};
// Followed by the entry's index, 0 to 3.
inline constexpr QLatin1String recentAction{"mnuFileMRU"};
inline constexpr QLatin1String exitAction{"mnuFileExit"};
inline constexpr QLatin1String editMenu{"mnuEdit"};
inline constexpr QLatin1String cutAction{"mnuEditCut"};
inline constexpr QLatin1String copyAction{"mnuEditCopy"};
inline constexpr QLatin1String pasteAction{"mnuEditPaste"};
inline constexpr QLatin1String firstAction{"mnuEditFirst"};
inline constexpr QLatin1String previousAction{"mnuEditPrevious"};
inline constexpr QLatin1String nextAction{"mnuEditNext"};
inline constexpr QLatin1String lastAction{"mnuEditLast"};
inline constexpr QLatin1String addQuestionAction{"mnuEditAdd"};
inline constexpr QLatin1String deleteQuestionAction{"mnuEditDelete"};
inline constexpr QLatin1String viewMenu{"mnuView"};
inline constexpr QLatin1String toolbarAction{"mnuViewToolbar"};
inline constexpr QLatin1String statusBarAction{"mnuViewStatusBar"};
inline constexpr QLatin1String editModeAction{"mnuViewEdit"};
inline constexpr QLatin1String quizAction{"mnuViewQuiz"};
inline constexpr QLatin1String reverseQuizAction{"mnuViewReverseQuiz"};
inline constexpr QLatin1String reviewAction{"mnuViewReview"};
inline constexpr QLatin1String statisticsAction{"mnuViewStatistics"};
inline constexpr QLatin1String hintAction{"mnuViewHint"};
inline constexpr QLatin1String notesAction{"mnuViewNotes"};
inline constexpr QLatin1String refreshAction{"mnuViewRefresh"};
inline constexpr QLatin1String optionsAction{"mnuViewOptions"};
inline constexpr QLatin1String helpMenu{"mnuHelp"};
inline constexpr QLatin1String contentsAction{"mnuHelpContents"};
// The string has the View menu's prefix though the constant stands among the Help entries, so the
// prefix is no sure sign of the menu an action belongs to.
inline constexpr QLatin1String onlineHelpAction{"mnuViewBrowser"};
inline constexpr QLatin1String aboutAction{"mnuHelpAbout"};

// The notes window.
inline constexpr QLatin1String notesWindow{"frmNotes"};
inline constexpr QLatin1String notesEdit{"Text1"};

// The Options dialog.
inline constexpr QLatin1String optionsDialog{"frmOptions"};
inline constexpr QLatin1String languageBox{"Language"};
// The numbers run on through the dialog's groups instead of starting again in each: 1 and 2 here,
// 3 and 4 for the colour ramp, 5 to 7 for the checking.
inline constexpr QLatin1String spanishOnButton{"Option1"};
inline constexpr QLatin1String spanishOffButton{"Option2"};
inline constexpr QLatin1String colorRampBox{"Effects"};
inline constexpr QLatin1String colorRampOnButton{"Option3"};
inline constexpr QLatin1String colorRampOffButton{"Option4"};
inline constexpr QLatin1String checkingBox{"Checking"};
inline constexpr QLatin1String checkExactButton{"Option5"};
inline constexpr QLatin1String checkForgiveMarksButton{"Option6"};
inline constexpr QLatin1String checkForgiveAccentsButton{"Option7"};
inline constexpr QLatin1String sharingBox{"Sharing"};
inline constexpr QLatin1String sharedFolderEdit{"SharedFolder"};
inline constexpr QLatin1String chooseFolderButton{"ChooseFolder"};
inline constexpr QLatin1String stopSharingButton{"StopSharing"};
inline constexpr QLatin1String sharingStatusLabel{"SharingStatus"};
inline constexpr QLatin1String optionsOkButton{"OK"};
// The same string as nextButton in the main window.
inline constexpr QLatin1String optionsCancelButton{"Command1"};

// The About dialog.
inline constexpr QLatin1String aboutDialog{"frmAbout"};
inline constexpr QLatin1String aboutIconLabel{"picIcon"};
inline constexpr QLatin1String aboutTitleLabel{"lblTitle"};
// The splash screen has a label of this name too.
inline constexpr QLatin1String aboutVersionLabel{"lblVersion"};
inline constexpr QLatin1String aboutDescriptionLabel{"lblDescription"};
inline constexpr QLatin1String aboutDisclaimerLabel{"lblDisclaimer"};
inline constexpr QLatin1String aboutOkButton{"cmdOK"};
inline constexpr QLatin1String systemInfoButton{"cmdSysInfo"};

// The splash screen.
inline constexpr QLatin1String splashScreen{"frmSplash"};
inline constexpr QLatin1String splashFrame{"fraMainFrame"};
inline constexpr QLatin1String splashLogoLabel{"picLogo"};
inline constexpr QLatin1String splashProductLabel{"lblProductName"};
inline constexpr QLatin1String splashPlatformLabel{"lblPlatform"};
inline constexpr QLatin1String splashVersionLabel{"lblVersion"};
inline constexpr QLatin1String splashLicenseLabel{"lblLicenseTo"};
inline constexpr QLatin1String splashCopyrightLabel{"lblCopyright"};

// The browser window. Its toolbar is "tbToolBar" too, its buttons "tb" and
// the key ("tbBack").
inline constexpr QLatin1String browserWindow{"frmBrowser"};
inline constexpr QLatin1String addressPanel{"picAddress"};
inline constexpr QLatin1String addressLabel{"lblAddress"};
inline constexpr QLatin1String addressCombo{"cboAddress"};
inline constexpr QLatin1String pageView{"brwWebBrowser"};
inline constexpr QLatin1String loadTimer{"timTimer"};
inline constexpr QLatin1String pageMenu{"mnuPage"};

} // namespace vocarium::objectName
