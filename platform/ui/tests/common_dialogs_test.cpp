/*
 * Runs the file, colour, font, print and folder dialogs, the help opener and the clipboard without
 * a user. Tests queue answers, which the dialogs and message boxes take in the order they come up,
 * and then check the results and the records of what was shown. The fixture gives each of its
 * tests an empty answer queue and a folder holding one known file. Two tests instead show a real
 * Qt file dialog and measure its layout, for which events have to be pumped before any size is
 * read.
 */
#include "platform/ui/common_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include "file_dialog_shape.h"
#include "file_size_limit.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "window_impl.h"

namespace fs = std::filesystem;

namespace {

// Gives a test its own folder with existing.txt in it and an empty answer queue. TearDown also
// runs when an ASSERT has ended the test early, so neither files in the folder nor unused answers
// are left to the next test.
class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        // Each test has its own folder: CTest runs them side by side.
        folder = fs::temp_directory_path() /
                 (std::string("tvui_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left files here, and many tests depend on which names
        // exist.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the test begins.
        std::ofstream(folder / "existing.txt") << "x";
    }
    void TearDown() override {
        uiClearAnswers();
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(CommonDialogTest, SaveAsksBeforeReplacingAndAddsTheDefaultExtension) {
    CFileDialog save(FALSE, "txt", nullptr, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                     "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    save.m_ofn.lpstrTitle = "Select output file";
    // The first name exists and brings up the question, No leads back to the dialog, and the third
    // answer is taken there. "report" becomes "report.txt", which does not exist, so no second
    // question follows.
    uiQueueAnswer(IDOK, (folder / "existing.txt").string());
    uiQueueAnswer(IDNO);  // do not replace: choose again
    uiQueueAnswer(IDOK, (folder / "report").string());
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), (folder / "report.txt").string());
    EXPECT_EQ(save.GetFileName(), "report.txt");
    EXPECT_EQ(save.GetFileExt(), "txt");
    EXPECT_EQ(save.GetFileTitle(), "report");
    const auto& records = uiModalRecords();
    // The dialog, the question, and the dialog again: coming back to it makes a record of its own.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, "FileDialog");
    EXPECT_EQ(records[0].caption, "Select output file");
    EXPECT_EQ(records[1].kind, "MessageBox");
    EXPECT_EQ(records[1].text, "existing.txt already exists.\nDo you want to replace it?");
}

// Files are opened and written by a name matched without regard to case, so
// the file another case names is the one replaced or opened.
TEST_F(CommonDialogTest, TheFileANameOfAnotherCaseReachesCountsAsExisting) {
    CFileDialog save(FALSE, "TXT", nullptr, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    // The extension is added before the check for an existing file: "Existing" becomes
    // "Existing.TXT", which differs from existing.txt in case alone. The question shows the name
    // as asked for, not as it is on disk.
    uiQueueAnswer(IDOK, (folder / "Existing").string());
    uiQueueAnswer(IDNO);  // do not replace: choose again
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    const auto& records = uiModalRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].text, "Existing.TXT already exists.\nDo you want to replace it?");

    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    uiQueueAnswer(IDOK, (folder / "EXISTING.txt").string());
    ASSERT_EQ(open.DoModal(), IDOK);
    // The path keeps the case it was given, even though the file found is existing.txt.
    EXPECT_EQ(open.GetPathName(), (folder / "EXISTING.txt").string());
}

TEST_F(CommonDialogTest, OpenRefusesMissingFilesAndMissingFolders) {
    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    uiQueueAnswer(IDOK, (folder / "missing.txt").string());
    uiQueueAnswer(IDOK);  // the "File not found" box
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // A name that was refused leaves no trace once the dialog is cancelled.
    EXPECT_EQ(open.GetPathName(), "");

    // Without OFN_FILEMUSTEXIST only the folder has to exist: "no/such.txt" is refused because
    // there is no folder "no", while new.txt passes although there is no such file yet.
    CFileDialog save(FALSE, nullptr, nullptr, OFN_PATHMUSTEXIST);
    uiQueueAnswer(IDOK, (folder / "no" / "such.txt").string());
    // Closes the message box about the missing folder; without it the next answer would go to that
    // box instead of the dialog.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, (folder / "new.txt").string());
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), (folder / "new.txt").string());
}

TEST_F(CommonDialogTest, AnAnswerMayChooseTheFileType) {
    const char* filter = "Drawings (*.drg)|*.drg|Exchange (*.dxf)|*.dxf||";
    CFileDialog save(FALSE, "drg", nullptr, OFN_PATHMUSTEXIST, filter);
    // A line "filter N" ahead of the path chooses the type first. N counts from 1, as nFilterIndex
    // does, so 2 is the *.dxf type.
    uiQueueAnswer(IDOK, "filter 2\n" + (folder / "plan.dxf").string());
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.m_ofn.nFilterIndex, 2u);
    EXPECT_EQ(save.GetPathName(), (folder / "plan.dxf").string());
    // A type the filter does not have leaves the choice as it was.
    CFileDialog other(FALSE, "drg", nullptr, OFN_PATHMUSTEXIST, filter);
    // The filter has two types, so 7 is passed over: the index stays 1 and "plan" gets the default
    // extension drg.
    uiQueueAnswer(IDOK, "filter 7\n" + (folder / "plan").string());
    ASSERT_EQ(other.DoModal(), IDOK);
    EXPECT_EQ(other.m_ofn.nFilterIndex, 1u);
    EXPECT_EQ(other.GetPathName(), (folder / "plan.drg").string());
}

TEST_F(CommonDialogTest, ATypeChosenAfterTheNameRunsTheSaveDialogsTypeHook) {
    const char* filter = "Drawings (*.drg)|*.drg|Exchange (*.dxf)|*.dxf||";
    std::vector<std::string> seen;
    // Both strings come by reference, so the hook can replace the default extension and the name.
    // It notes the values before changing them, which shows what the dialog passed in.
    const auto hook = [&seen](DWORD index, std::string& defaultExt, std::string& name) {
        seen.push_back(std::to_string(index) + " " + defaultExt + " " + name);
        defaultExt = index == 2 ? "dxf" : "drg";
        name += "+";
    };
    CFileDialog save(FALSE, "drg", nullptr, OFN_PATHMUSTEXIST, filter);
    save.m_ofn.typeChange = hook;
    const std::string typed = (folder / "plan").string();
    // Here the filter line follows the path, which stands for a type chosen when the name is
    // already in the field. The order of the two lines decides whether the hook has a name to work
    // on.
    uiQueueAnswer(IDOK, typed + "\nfilter 2");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.m_ofn.nFilterIndex, 2u);
    // One call only, with the extension still drg and the name still without any: the default
    // extension is added after the hook has run.
    ASSERT_EQ(seen, std::vector<std::string>{"2 drg " + typed});
    // The name the hook gave, with the default extension it set.
    EXPECT_EQ(save.GetPathName(), typed + "+.dxf");
    // Open dialogs have no type hook; an unknown type does not run it.
    seen.clear();
    // The flags are 0, so the dialog accepts "plan" although no such file exists.
    CFileDialog open(TRUE, "drg", nullptr, 0, filter);
    open.m_ofn.typeChange = hook;
    uiQueueAnswer(IDOK, typed + "\nfilter 2");
    ASSERT_EQ(open.DoModal(), IDOK);
    CFileDialog unknown(FALSE, "drg", nullptr, 0, filter);
    unknown.m_ofn.typeChange = hook;
    uiQueueAnswer(IDOK, typed + "\nfilter 9");
    ASSERT_EQ(unknown.DoModal(), IDOK);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(unknown.GetPathName(), typed + ".drg");
}

TEST_F(CommonDialogTest, SeveralFilesAreHandedOutOneByOne) {
    // OFN_FILEMUSTEXIST holds for each chosen file, so the second one has to exist as well.
    std::ofstream(folder / "b.txt") << "y";
    CFileDialog open(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    // Several paths in one answer are parted by line breaks.
    uiQueueAnswer(IDOK, (folder / "existing.txt").string() + "\n" + (folder / "b.txt").string());
    ASSERT_EQ(open.DoModal(), IDOK);
    std::vector<std::string> names;
    // GetNextPathName moves the position on and sets it to 0 after the last file, so the loop has
    // no step of its own.
    for (POSITION at = open.GetStartPosition(); at != 0;) {
        names.push_back(fs::path(open.GetNextPathName(at)).filename().string());
    }
    // The files come in the order of the answer; sorted by name, b.txt would be first.
    EXPECT_EQ(names, (std::vector<std::string>{"existing.txt", "b.txt"}));
}

// The drawing file dialog first shows its list's columns whole, the folder's
// path whole in the folder box and, beside them, the preview pane as large as
// a drawing's preview picture.
TEST_F(CommonDialogTest, TheFileDialogFirstShowsItsColumnsPathAndPreviewWhole) {
    // Lies beside the fixture's folder, where TearDown does not reach, so the test clears it both
    // before and after.
    const fs::path drawings = folder.parent_path() / "tvui_drawings" / "Access road";
    fs::remove_all(drawings.parent_path());
    fs::create_directories(drawings);
    std::ofstream(drawings / "Site.drg") << "x";
    // Owned by a window of the program's, as the drawing dialogs are.
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200}, nullptr, 0));
    QFileDialog dialog(owner.Data().widget.data(), "Open", QString::fromStdString(drawings.string()));
    // The widgets looked up by name below belong to Qt's own file dialog; a native one would have
    // no such children.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters({"Draftmere DRG (*.drg)"});
    // The callback fills in nothing and returns false, so the pane's size cannot come from a
    // picture.
    tvui::AddPreviewPane(dialog, [](const std::string&, CFilePreview&) { return false; });
    tvui::FitToItsTexts(dialog);
    dialog.show();
    // Showing only starts the layout, and the folder is read in the background. Sizes are settled
    // once the waiting events have been handled.
    PeekAndPump();
    const int screenWidth = dialog.screen()->availableGeometry().width();

    auto* list = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    const QHeaderView* header = list->header();
    int columns = 0;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString title = list->model()->headerData(i, Qt::Horizontal).toString();
        SCOPED_TRACE(title.toStdString());
        EXPECT_GE(header->sectionSize(i), header->fontMetrics().horizontalAdvance(title));
        // Only a screen too narrow for the dialog, in its frame, leaves a column cut.
        if (dialog.frameGeometry().width() < screenWidth) {
            // A column ends at its position plus its width: one at 300 that is 120 wide needs a
            // viewport of at least 420, or its right part is out of sight.
            EXPECT_LE(header->sectionViewportPosition(i) + header->sectionSize(i), list->viewport()->width());
        }
        ++columns;
    }
    // Only visible columns were counted, so the loop cannot pass by having found too few of them
    // to check.
    EXPECT_GE(columns, 4) << "name, size, type and date";
    EXPECT_LE(dialog.frameGeometry().width(), screenWidth);
    EXPECT_GT(list->width(), 0);

    auto* box = dialog.findChild<QComboBox*>("lookInCombo");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->currentText().toStdString(), drawings.string());
    // Works out the room the path has in the box and shortens the text to it; if it comes back
    // unchanged, it fits. A lambda, because the question is put again after the folder has
    // changed.
    const auto pathWhole = [box] {
        QStyleOptionComboBox option;
        // initFrom takes over only what widgets have in common, such as state, rectangle and font,
        // so the text is set separately.
        option.initFrom(box);
        option.currentText = box->currentText();
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // The folder's icon shares the field with the text, so its width and a small margin are
        // taken off.
        const int room = field.width() - box->iconSize().width() - 4;
        return box->fontMetrics().elidedText(box->currentText(), Qt::ElideMiddle, room) == box->currentText();
    };
    EXPECT_TRUE(pathWhole());

    auto* pane = dialog.findChild<QLabel*>("PreviewOwnerDraw");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    // contentsRect leaves out the label's frame and margins, so this is the room a picture really
    // has.
    EXPECT_GE(pane->contentsRect().width(), 190);
    EXPECT_GE(pane->contentsRect().height(), 136);
    // The pane and the list may sit in different parents. Both rectangles are brought into the
    // dialog's coordinates, without which comparing them would mean nothing.
    const QRect shown(pane->mapTo(&dialog, QPoint(0, 0)), pane->size());
    EXPECT_TRUE(dialog.rect().contains(shown));
    const QRect listShown(list->mapTo(&dialog, QPoint(0, 0)), list->size());
    EXPECT_FALSE(shown.intersects(listShown));
    // A folder entered later shows whole too, in a dialog made narrow.
    const fs::path deeper = drawings / "Stage 2";
    fs::create_directories(deeper);
    // Made narrow before the longer path is entered, so the width from the first fit cannot be the
    // reason the new path shows whole.
    dialog.resize(400, dialog.height());
    PeekAndPump();
    dialog.setDirectory(QString::fromStdString(deeper.string()));
    PeekAndPump();
    ASSERT_EQ(box->currentText().toStdString(), deeper.string());
    EXPECT_TRUE(pathWhole());
    dialog.hide();
    fs::remove_all(drawings.parent_path());
}

TEST_F(CommonDialogTest, HeadlessWithoutAnswersEveryDialogIsCancelled) {
    // No answer is queued in this test. A dialog then returns IDCANCEL at once instead of waiting
    // for a user, and what the caller passed in, the colour and the folder, stays as it was.
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    CColorDialog colour(RGB(1, 2, 3));
    EXPECT_EQ(colour.DoModal(), IDCANCEL);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    CFontDialog font;
    EXPECT_EQ(font.DoModal(), IDCANCEL);
    CPrintDialog print(TRUE);
    EXPECT_EQ(print.DoModal(), IDCANCEL);
    EXPECT_EQ(print.CreatePrinterDC(), nullptr);
    std::string chosen = "/tmp";
    EXPECT_FALSE(BrowseForFolder(nullptr, "Folder", chosen));
    EXPECT_EQ(chosen, "/tmp");
}

TEST_F(CommonDialogTest, ColourAndFontAnswers) {
    CColorDialog colour;
    // The three pairs of hex digits are red, green and blue, in that order.
    uiQueueAnswer(IDOK, "#102030");
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(0x10, 0x20, 0x30));
    // A colour name is not a form the dialog reads, so the answer counts as Cancel although it
    // says IDOK.
    uiQueueAnswer(IDOK, "teal");
    EXPECT_EQ(colour.DoModal(), IDCANCEL);
    // Compares the pointers, not the colours: the dialog works on the saved custom colours
    // themselves and not on a copy.
    EXPECT_EQ(colour.m_cc.lpCustColors, CColorDialog::GetSavedCustomColors());

    CFontDialog font;
    uiQueueAnswer(IDOK, "Times New Roman,12,bold");
    ASSERT_EQ(font.DoModal(), IDOK);
    EXPECT_EQ(font.GetFaceName(), "Times New Roman");
    // GetSize counts in tenths of a point, so 12 points are 120.
    EXPECT_EQ(font.GetSize(), 120);
    EXPECT_TRUE(font.IsBold());
    EXPECT_FALSE(font.IsItalic());
    LOGFONT lf;
    font.GetCurrentFont(&lf);
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels. The minus sign says that this is
    // the height of the characters and not of the whole line cell.
    EXPECT_EQ(lf.lfHeight, -16);
}

TEST_F(CommonDialogTest, PrintSetupGivesAPrinterContextWritingPdf) {
    const fs::path pdf = folder / "report.pdf";
    CPrintDialog setup(TRUE);
    // For the printer dialog the answer is the path of the PDF file to write.
    uiQueueAnswer(IDOK, pdf.string());
    ASSERT_EQ(setup.DoModal(), IDOK);
    EXPECT_EQ(setup.GetOutputFile(), pdf.string());
    CDC printer;
    ASSERT_TRUE(printer.Attach(setup.CreatePrinterDC()));
    EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    ASSERT_GT(printer.StartDoc("Terravane 6"), 0);
    printer.StartPage();
    printer.TextOut(100, 100, "Page 1");
    printer.EndPage();
    // The size is read only after this call, as ending the document is what completes the file.
    printer.EndDoc();
    EXPECT_GT(fs::file_size(pdf), 0u);
    // Only handed-out contexts can be attached.
    CDC other;
    // Nothing was attached to this CDC, so its handle is not one that CreatePrinterDC gave out.
    EXPECT_FALSE(printer.Attach(other.GetSafeHdc()));
}

// The PDF writer finds out that its file was cut short when it starts the
// next page or ends the document; either tells it.
TEST_F(CommonDialogTest, APdfFileTheDiskCutsShortIsOutOfDisk) {
    // Both rounds print 1000 lines in all, on one page or as 50 on each of 20. With a single page
    // no later StartPage can report the failure, so it has to come from EndDoc.
    for (int pages : {1, 20}) {
        SCOPED_TRACE(std::to_string(pages) + " pages");
        const fs::path pdf = folder / ("full" + std::to_string(pages) + ".pdf");
        CPrintDialog setup(TRUE);
        uiQueueAnswer(IDOK, pdf.string());
        ASSERT_EQ(setup.DoModal(), IDOK);
        CDC printer;
        ASSERT_TRUE(printer.Attach(setup.CreatePrinterDC()));
        int failed = 0;
        {
            // Holds for the inner block only. EndDoc is called inside it because the last part of
            // the file is written there, and that has to meet the limit too.
            FileSizeLimit full(6000);
            ASSERT_GT(printer.StartDoc("Full"), 0);
            for (int page = 1; page <= pages && failed == 0; ++page) {
                // A result of 0 or less is an error. It is kept as it is, because the test asks
                // for the exact code and not just for a failure.
                if (const int started = printer.StartPage(); started <= 0) {
                    failed = started;
                    break;
                }
                for (int line = 0; line < 50 * 20 / pages; ++line)
                    printer.TextOut(100, 100 + line % 50 * 120,
                                    "Page " + std::to_string(page) + " line " + std::to_string(line));
                // Expected to succeed even when the limit has already been passed, since the
                // writer does not notice it here.
                ASSERT_GT(printer.EndPage(), 0);
            }
            // Asked only if no page has failed. If the document ended well, its positive result
            // would be kept and would not equal SP_OUTOFDISK.
            if (failed == 0)
                failed = printer.EndDoc();
        }
        EXPECT_EQ(failed, SP_OUTOFDISK);
        EXPECT_LE(fs::file_size(pdf), 6000u);
    }
}

TEST_F(CommonDialogTest, TheDefaultPrinterIsTakenWithoutADialogInTheModeAsked) {
    const char* before = std::getenv("PRINTER");
    // Copied because setenv may make the pointer from getenv invalid. Afterwards the pointer is
    // only compared with null, which tells a variable that was not set from an empty one.
    const std::string kept = before != nullptr ? before : "";
    const fs::path pdf = folder / "default.pdf";
    // A PDF path in PRINTER makes that file the default printer. It has to be set before DoModal,
    // which looks for the default.
    setenv("PRINTER", pdf.c_str(), 1);
    CPrintDialog quiet(TRUE, PD_RETURNDEFAULT | PD_RETURNDC);
    // dmFields says which of the members below count; a value set without its flag is not to be
    // relied on.
    quiet.m_devMode.dmFields = DM_ORIENTATION | DM_PAPERWIDTH | DM_PAPERLENGTH;
    quiet.m_devMode.dmOrientation = DMORIENT_LANDSCAPE;
    // Sizes are in tenths of a millimetre and describe the upright sheet: 297 by 420 mm. Landscape
    // then turns it, so the width expected below is 420 mm.
    quiet.m_devMode.dmPaperWidth = 2970;  // A3
    quiet.m_devMode.dmPaperLength = 4200;
    ASSERT_EQ(quiet.DoModal(), IDOK);
    EXPECT_TRUE(uiModalRecords().empty());  // nothing was shown
    EXPECT_EQ(quiet.GetDriverName(), "PDF");
    EXPECT_EQ(quiet.GetPortName(), pdf.string());
    CDC printer;
    ASSERT_TRUE(printer.Attach(quiet.CreatePrinterDC()));
    EXPECT_EQ(printer.GetDeviceCaps(HORZSIZE) > printer.GetDeviceCaps(VERTSIZE), true);
    // 420 mm are 1190.55 points. At 600 dots per inch a point is 8.33 dots, so rounding to a whole
    // point moves the size by less than 5 dots, within the 6 allowed.
    EXPECT_NEAR(printer.GetDeviceCaps(PHYSICALWIDTH), 420 / 25.4 * 600, 6);  // whole points
    EXPECT_NEAR(printer.GetDeviceCaps(PHYSICALHEIGHT), 297 / 25.4 * 600, 6);

    setenv("PRINTER", "", 1);
    // With PRINTER empty the machine may still have a default printer of its own, so the error is
    // checked only where none is found.
    if (GetDefaultPrinterName().empty()) {
        CPrintDialog none(TRUE, PD_RETURNDEFAULT);
        EXPECT_EQ(none.DoModal(), IDCANCEL);
        EXPECT_EQ(CommDlgExtendedError(), PDERR_NODEFAULTPRN);
    }
    // The environment belongs to the whole process, so later tests would otherwise see the changed
    // variable.
    if (before != nullptr)
        setenv("PRINTER", kept.c_str(), 1);
    else
        unsetenv("PRINTER");
}

TEST_F(CommonDialogTest, FolderBrowserTakesExistingFoldersOnly) {
    std::string chosen;
    // The missing folder is refused with a message box, which the second answer closes; the third
    // is then taken by the browser and ends it.
    uiQueueAnswer(IDOK, (folder / "missing").string());
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, folder.string());
    EXPECT_TRUE(BrowseForFolder(nullptr, "Project folder", chosen));
    EXPECT_EQ(chosen, folder.string());
}

TEST_F(CommonDialogTest, HelpOpensExistingPagesOnly) {
    fs::create_directories(folder / "Tevan6" / "Dialogs");
    // Pages are looked for in a folder named after the help file, next to it. The .chm itself is
    // never created here and is not needed.
    std::ofstream(folder / "Tevan6" / "Dialogs" / "Print_Manager_Dialog.htm") << "<html></html>";
    const std::string chm = (folder / "Tevan6.chm").string();
    EXPECT_NE(HtmlHelp(nullptr, (chm + "::/Dialogs/Print_Manager_Dialog.htm").c_str(), HH_DISPLAY_TOPIC, 0),
              nullptr);
    // A page that was opened leaves a record, with the topic written without its leading slash.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].text, "Dialogs/Print_Manager_Dialog.htm");
    EXPECT_EQ(HtmlHelp(nullptr, (chm + "::/Dialogs/Missing.htm").c_str(), HH_DISPLAY_TOPIC, 0), nullptr);
    // A place inside an existing page opens that page there.
    EXPECT_NE(
        HtmlHelp(nullptr, (chm + "::/Dialogs/Print_Manager_Dialog.htm#Output").c_str(), HH_DISPLAY_TOPIC, 0),
        nullptr);
    EXPECT_EQ(uiModalRecords().back().text, "Dialogs/Print_Manager_Dialog.htm#Output");
    // The part after # is left out when the page is looked up, so it cannot make a missing page
    // count as present.
    EXPECT_EQ(HtmlHelp(nullptr, (chm + "::/Dialogs/Missing.htm#Output").c_str(), HH_DISPLAY_TOPIC, 0),
              nullptr);
    // The page exists under Tevan6 only. Another help file stands for another folder, so it is not
    // found.
    EXPECT_EQ(HtmlHelp(nullptr, (folder / "Other.chm::/Dialogs/Print_Manager_Dialog.htm").string().c_str(),
                       HH_DISPLAY_TOPIC, 0),
              nullptr);
}

// The page a help file and topic stand for, which the help's error names.
TEST_F(CommonDialogTest, HelpPageFileIsThePageInTheHelpFilesFolder) {
    const std::string chm = (folder / "Tevan6.chm").string();
    // None of these pages is created: the path is worked out from the text alone. No topic gives
    // index.htm, a part after # is dropped, backslashes part folders as slashes do, and the ending
    // is removed in either case, so CAD.CHM becomes the folder CAD.
    const std::pair<std::string, fs::path> cases[] = {
        {chm, folder / "Tevan6" / "index.htm"},
        {chm + "::/Dialogs/Print.htm#Output", folder / "Tevan6" / "Dialogs" / "Print.htm"},
        {chm + "::\\Terrain\\Dialogs\\Strings.htm",
         folder / "Tevan6" / "Terrain" / "Dialogs" / "Strings.htm"},
        {(folder / "CAD.CHM").string() + "::/Keys.htm", folder / "CAD" / "Keys.htm"},
    };
    for (const auto& [file, page] : cases)
        EXPECT_EQ(HtmlHelpPageFile(file.c_str()), page.string()) << file;
    // The topic can also come as the second argument, a pointer to text passed as an integer,
    // instead of after "::" in the file name.
    EXPECT_EQ(HtmlHelpPageFile(chm.c_str(), reinterpret_cast<std::uintptr_t>("Map/Map_Menu.htm")),
              (folder / "Tevan6" / "Map" / "Map_Menu.htm").string());
}

TEST(Clipboard, CarriesTextAndPrivateFormats) {
    // Registered formats are numbered from 0xC000 up, clear of the standard ones such as CF_TEXT.
    // Asking for the same name again gives the same number, which is how two programs agree on a
    // format.
    const UINT elements = RegisterClipboardFormat("Terravane Elements");
    EXPECT_GE(elements, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("Terravane Elements"), elements);
    EXPECT_FALSE(SetClipboardData(CF_TEXT, "closed"));  // not open

    ASSERT_TRUE(OpenClipboard(nullptr));
    // An open clipboard cannot be opened again, even by the same caller, until it is closed.
    EXPECT_FALSE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    // The length is given because the text contains a zero byte; without it the string would end
    // after the first byte. The bytes are not valid UTF-8 either, so they only survive if private
    // data is kept as it is.
    const std::string binary("\x01\x00\xff", 3);
    EXPECT_TRUE(SetClipboardData(CF_TEXT, "Line 1\nLine 2\n"));
    EXPECT_TRUE(SetClipboardData(elements, binary));
    ASSERT_TRUE(CloseClipboard());

    // Asked while the clipboard is closed: the data outlasts CloseClipboard, and the question
    // itself needs no opening.
    EXPECT_TRUE(IsClipboardFormatAvailable(elements));
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::string text;
    std::string data;
    EXPECT_TRUE(GetClipboardData(CF_TEXT, text));
    EXPECT_TRUE(GetClipboardData(elements, data));
    // Registered but never filled, so the read fails. It uses the same string as the read before
    // it, and the last check needs that string unchanged after the failure.
    EXPECT_FALSE(GetClipboardData(RegisterClipboardFormat("Unused"), data));
    CloseClipboard();
    EXPECT_EQ(text, "Line 1\nLine 2\n");
    EXPECT_EQ(data, binary);
}

}  // namespace

// A folder path longer than the screen is wide, in Cyrillic, from a dialog
// owned by a window at the screen's right: the widened dialog stays on the
// screen, frame and all.
TEST_F(CommonDialogTest, TheFileDialogWidenedForALongPathStaysOnTheScreen) {
    const fs::path root = folder.parent_path() / "tvui_long_path";
    fs::path deep = root;
    // Four nested folders with names of 32 characters each. The test rests on the path being wider
    // than the screen; on a much wider screen the dialog could show it whole without taking nine
    // tenths of the width.
    for (int i = 0; i < 4; ++i)
        deep /= "Дорожные чертежи участка номер " + std::to_string(i);
    fs::remove_all(root);
    fs::create_directories(deep);
    CWnd owner;
    // Qt places a dialog over its owner, so with the owner to the right, a dialog that is only
    // widened would run past the screen's edge.
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{400, 100, 700, 300}, nullptr, 0));
    QFileDialog dialog(owner.Data().widget.data(), "Open", QString::fromStdString(deep.string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    tvui::AddPreviewPane(dialog, [](const std::string&, CFilePreview&) { return false; });
    tvui::FitToItsTexts(dialog);
    dialog.show();
    PeekAndPump();
    // availableGeometry leaves out task bars and the like, and frameGeometry includes the window's
    // title and borders, so the comparison covers all that the user sees of the dialog.
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "+" << frame.width() << " on " << screen.width();
    // It still took what room the screen has.
    EXPECT_GT(frame.width(), screen.width() * 9 / 10);
    dialog.hide();
    // This folder too lies outside the fixture's, so TearDown would leave it behind.
    fs::remove_all(root);
}
