#pragma once

#include "core/Outside.h"
#include "wordlist/WordListPreview.h"

#include <QDialog>
#include <QLatin1String>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace vocarium {

// The object names of the import dialog's widgets, for the tests and
// accessibility tools.
namespace importDialogName {
inline constexpr QLatin1String dialog{"frmImport"};
inline constexpr QLatin1String table{"importPreview"};
inline constexpr QLatin1String separator{"importSeparator"};
inline constexpr QLatin1String encoding{"importEncoding"};
inline constexpr QLatin1String firstLineNames{"importFirstLineNames"};
inline constexpr QLatin1String html{"importHtml"};
inline constexpr QLatin1String questionColumn{"importQuestion"};
inline constexpr QLatin1String answerColumn{"importAnswer"};
inline constexpr QLatin1String languages{"importLanguages"};
inline constexpr QLatin1String summary{"importSummary"};
inline constexpr QLatin1String length{"importLength"};
inline constexpr QLatin1String split{"importSplit"};
inline constexpr QLatin1String firstQuiz{"importFirstQuiz"};
} // namespace importDialogName

// A word list before it is imported: its first rows as a table, what was found
// in it and can be changed, and a line saying what the import will give. Each
// change reads the file again through the plan and shows the result.
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    ImportDialog(ImportPlan& plan, const QString& path, QWidget* parent = nullptr);

    // What OK means with the choices on screen; Cancel when the dialog was
    // rejected.
    ImportAnswer answer() const;

private:
    void showPreview();
    void chooseSeparator(int index);
    void chooseEncoding(int index);
    void chooseFirstLineNames(bool names);
    void chooseHtml(bool html);
    void chooseColumns();
    // A column's number typed in the question's or the answer's box.
    void chooseTypedColumn(QComboBox* box);

    ImportPlan& plan;
    QString baseName;
    QLabel* languagesLabel = nullptr;
    QLabel* separatorLabel = nullptr;
    QComboBox* separatorBox = nullptr;
    QLabel* encodingLabel = nullptr;
    QComboBox* encodingBox = nullptr;
    QCheckBox* firstLineNamesBox = nullptr;
    QCheckBox* htmlBox = nullptr;
    QLabel* questionLabel = nullptr;
    QComboBox* questionBox = nullptr;
    QLabel* answerLabel = nullptr;
    QComboBox* answerBox = nullptr;
    QTableWidget* table = nullptr;
    QLabel* summaryLabel = nullptr;
    QGroupBox* lengthGroup = nullptr;
    QRadioButton* splitButton = nullptr;
    QRadioButton* firstQuizButton = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

// The real import chooser: the dialog, modal over the given window.
class DialogImportChooser final : public ImportChooser {
public:
    explicit DialogImportChooser(QWidget* parent = nullptr) : parentWidget(parent) {}
    void setParent(QWidget* parent) { parentWidget = parent; }
    ImportAnswer choose(ImportPlan& plan, const QString& path) override;

private:
    QPointer<QWidget> parentWidget;
};

} // namespace vocarium
