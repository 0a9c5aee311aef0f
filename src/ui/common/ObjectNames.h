#pragma once

#include <QLatin1String>

// The object name of each window, widget and action, by the name the code
// gives it. The object names are the ones the help, the tests and
// accessibility tools know them by, and do not change.
namespace vocarium::objectName {

// The main window.
inline constexpr QLatin1String mainWindow{"frmMain"};
inline constexpr QLatin1String questionLabel{"Label1"};
inline constexpr QLatin1String answerLabel{"Label2"};
inline constexpr QLatin1String questionEdit{"Text1"};
inline constexpr QLatin1String answerEdit{"Text2"};
inline constexpr QLatin1String nextButton{"Command1"};
inline constexpr QLatin1String positionLabel{"Info0"};
inline constexpr QLatin1String passSizeLabel{"Info1"};
inline constexpr QLatin1String recordLabel{"Info2"};
inline constexpr QLatin1String scoreLabel{"Info3"};
inline constexpr QLatin1String toolbar{"tbToolBar"};
inline constexpr QLatin1String statusBar{"sbStatusBar"};
// Followed by the panel's number, 1 to 3.
inline constexpr QLatin1String statusPanel{"sbPanel"};
inline constexpr QLatin1String clock{"sbClock"};
// Followed by the button's key ("tbSave").
inline constexpr QLatin1String toolButton{"tb"};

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
inline constexpr QLatin1String notesAction{"mnuViewNotes"};
inline constexpr QLatin1String refreshAction{"mnuViewRefresh"};
inline constexpr QLatin1String optionsAction{"mnuViewOptions"};
inline constexpr QLatin1String helpMenu{"mnuHelp"};
inline constexpr QLatin1String contentsAction{"mnuHelpContents"};
inline constexpr QLatin1String onlineHelpAction{"mnuViewBrowser"};
inline constexpr QLatin1String aboutAction{"mnuHelpAbout"};

} // namespace vocarium::objectName
