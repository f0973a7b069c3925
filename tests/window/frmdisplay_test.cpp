// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artimage.h"
#include "artset.h"
#include "cardcell.h"
#include "deals.h"
#include "dialoganswerer.h"
#include "frmdisplay.h"
#include "gamewindow.h"
#include "messagedialog.h"
#include "scriptedrandom.h"
#include "wholescale.h"

// Qt
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

using gaps::test::ScriptedRandom;

// Drives the real game window with scripted deals and checks what the player, a screen reader and
// the window system get from it. A test queues the card values, lets the window deal from them,
// then clicks cells, triggers menu entries or uses accessible actions, and compares the game
// state, pictures, pointer and spoken texts. Where a deal or an action opens a dialog, the answers
// are set up beforehand. Expected pictures are enlarged by the scale named in the environment, so
// the same tests serve runs at different scales. Leaving the game is tried in a child process,
// since it ends the process it runs in.
class FrmDisplayTest : public QObject {
    Q_OBJECT

private:
    static constexpr QSize BoardSize{gamewindow::BoardWidth, gamewindow::BoardHeight};

    // A window whose games are dealt from the script; the script stays reachable for more deals.
    std::unique_ptr<frmDisplay> makeWindow(const gaps::test::Rows& deal) {
        auto random = std::make_unique<ScriptedRandom>();
        // The window takes over the generator below, so this pointer holds only while that window
        // lives. The next call replaces it.
        m_random = random.get();
        // The deal has to be queued before load(), which already deals the first game.
        m_random->queueDeal(deal);
        auto window = std::make_unique<frmDisplay>(std::move(random));
        window->load();
        return window;
    }
    static QImage cellImage(const frmDisplay& window, int position) {
        // One common format keeps a difference in pixel layout from passing for a difference in
        // the picture.
        return window.imgCard(position)->picture()->toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The whole-number scale this run must show (the suite runs at several platform scales),
    // and an art picture enlarged to it pixel for pixel.
    static int scale() { return std::max(1, qEnvironmentVariableIntValue("EXPECTED_SCALE")); }
    static QImage enlarged(const QImage& image) {
        // The fast transformation repeats pixels without blending, so at scale 2 each art pixel
        // becomes an exact 2 x 2 block.
        QImage big =
            image.scaled(image.size() * scale(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
        // Marks the picture as holding scale() pixels for each logical one, as a picture grabbed
        // from the window does.
        big.setDevicePixelRatio(scale());
        return big;
    }

    // What a screen reader is told of a cell.
    static QAccessibleInterface* spoken(const frmDisplay& window, int position) {
        // Qt keeps and frees the interface, so callers must not delete it.
        return QAccessible::queryAccessibleInterface(window.imgCard(position));
    }

    // Not owned: makeWindow() points it at the generator inside the window it returns.
    ScriptedRandom* m_random = nullptr;
    art::ArtSet m_art;

public:
    // QTEST_MAIN calls this before it makes the application object. Qt reads the scale settings
    // when that object is made, so a later call would come too late.
    static void initMain() { useWholeScales(); }

private slots:
    void windowMenuAndDialogsUseTheWholeScale() {
        auto window = makeWindow(gaps::test::OpenDeal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->devicePixelRatioF(), qreal(scale()));
        QCOMPARE(window->menuBar()->grab().devicePixelRatioF(), qreal(scale()));
        // Widths are in logical pixels, so this one stays the same at every scale.
        QCOMPARE(window->width(), gamewindow::BoardWidth);
        // The answerer must be in place before the dialog opens. It also records what it saw,
        // which the checks below read.
        DialogAnswerer answerer({QMessageBox::Ok});
        showMessageDialog(window.get(), "No moves are possible.", "SORRELGaps", gaps::Buttons::Ok,
                          gaps::MessageKind::Information);
        QCOMPARE(answerer.seen.size(), std::size_t{1});
        QCOMPARE(answerer.seen[0].scale, qreal(scale()));
    }

    void scaleFactorsFromTheEnvironmentBecomeWhole_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("given");
        QTest::newRow("half up") << "1.5"
                                 << "2";
        QTest::newRow("quarter down") << "1.25"
                                      << "1";
        QTest::newRow("never below one") << "0.4"
                                         << "1";
        // Each screen's factor is rounded by itself and its name kept: 1.75 becomes 2, and 2.5
        // becomes 3.
        QTest::newRow("named screens") << "eDP-1=1.75;HDMI-1=2.5"
                                       << "eDP-1=2;HDMI-1=3";
        // Text that cannot be read as a factor is handed back unchanged.
        QTest::newRow("not a number") << "big"
                                      << "big";
    }

    void scaleFactorsFromTheEnvironmentBecomeWhole() {
        QFETCH(QString, asked);
        QFETCH(QString, given);
        QCOMPARE(wholeScaleFactors(asked), given);
    }

    void cellsStandWhereTheBoardSays() {
        auto window = makeWindow(gaps::test::OpenDeal);
        // Positions run row by row, 13 to a row, with cells 60 apart across and 92 down. Position
        // 52 is row 4, column 13: x is 5 + 12 * 60 = 725 and y is 33 + 3 * 92 = 309.
        const std::pair<int, QPoint> where[] = {
            {1, {5, 33}}, {13, {725, 33}}, {14, {5, 125}}, {52, {725, 309}}};
        for (const auto& [position, topLeft] : where) {
            CardCell* cell = window->imgCard(position);
            // The geometry is relative to the board, so the menu's height does not enter into it.
            QCOMPARE(cell->parentWidget(), window->board());
            QCOMPARE(cell->geometry(), QRect(topLeft, QSize(58, 78)));
            QCOMPARE(cell->position(), position);
        }
    }

    void boardAreaIsGreenAndShowsTheCards() {
        auto window = makeWindow(gaps::test::OpenDeal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(), QString::fromLatin1(gamewindow::Caption));
        QCOMPARE(window->board()->size(), BoardSize);
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->board()->mapTo(window.get(), QPoint(0, 0)).y(),
                 window->menuBar()->height());
        // On a high-density screen (the suite also runs at QT_SCALE_FACTOR=2) every art pixel must
        // be an exact k x k block.
        const QImage shot = window->board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int k = scale();
        QCOMPARE(shot.size(), BoardSize * k);
        const QRgb green = qRgb(0, 128, 0);
        // Two opposite corners of the 791 x 435 board, a point one pixel left of the first column,
        // and one below the last row, which ends at y = 387.
        for (const QPoint p : {QPoint(0, 0), QPoint(790, 434), QPoint(4, 100), QPoint(400, 420)}) {
            QCOMPARE(shot.pixel(p * k), green);
        }
        // A gap, the card next to it and the last cell of the board.
        for (const int position : {1, 2, 52}) {
            const QImage expected = enlarged(toImage(m_art.card(window->state().Deck[position])));
            const QRect cell(gamewindow::cellX(position), gamewindow::cellY(position),
                             gamewindow::CellWidth, gamewindow::CellHeight);
            // The grabbed picture is addressed in device pixels, so both the corner and the size
            // of the cell are multiplied by k.
            QCOMPARE(shot.copy(QRect(cell.topLeft() * k, cell.size() * k)), expected);
        }
        QCOMPARE(spoken(*window, 1)->text(QAccessible::Name),
                 QStringLiteral("Open gap, row 1, column 1"));
        QCOMPARE(spoken(*window, 2)->text(QAccessible::Name),
                 QStringLiteral("Two of Clubs, row 1, column 2"));
        QCOMPARE(spoken(*window, 52)->text(QAccessible::Name),
                 QStringLiteral("King of Diamonds, row 4, column 13"));
        // The pictures are shared, not copied, cell by cell.
        QCOMPARE(window->imgCard(1)->picture(), window->imgCard(27)->picture());
    }

    void menuHasItsEntries() {
        auto window = makeWindow(gaps::test::OpenDeal);
        const QList<QAction*> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), 1);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Game"));
        QStringList entries;
        // Flattens the menu into text, so that one comparison covers the order, the separators and
        // which entries are disabled.
        for (QAction* a : bar[0]->menu()->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                           (a->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        }
        QCOMPARE(entries,
                 (QStringList{"&New Game", "-", "Game &Options (disabled)", "-", "E&xit"}));
        QMenu* options = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
        QVERIFY(options != nullptr);
        QStringList retries;
        for (QAction* a : options->actions()) {
            // The star marks the checked entry; a new window starts on Medium.
            retries << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        }
        QCOMPARE(retries, (QStringList{"&Difficult (1 Reshuffle)", "&Medium (3 Reshuffles) *",
                                       "&Easy (Unlimited Reshuffles)"}));
        // Out of reach for the player, but each entry still takes the check mark and deals.
        auto* easy = window->findChild<QAction*>(QStringLiteral("mnuRetry99"));
        // Triggering the entry deals a new game, so its cards must be waiting in the script.
        m_random->queueDeal(gaps::test::OpenDeal);
        easy->trigger();
        QVERIFY(easy->isChecked());
        // The entries exclude one another: checking Easy has to clear Medium.
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("mnuRetry3"))->isChecked());
        // An empty script shows that the entry really dealt, and used up exactly the queued
        // values.
        QVERIFY(m_random->values.empty());
        // The same count as after a fresh deal under the default entry, at the end of
        // dialogsShowTheirTextsButtonsAndIcons.
        QCOMPARE(window->state().Attempts, std::int16_t{2});
    }

    void pickUpChangesThePointerAndAMoveRedrawsBothCells() {
        auto window = makeWindow(gaps::test::OpenDeal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(spoken(*window, 16)->role(), QAccessible::Button);
        QCOMPARE(spoken(*window, 16)->text(QAccessible::Name),
                 QStringLiteral("Three of Hearts, row 2, column 3"));
        // The checked state is how a screen reader learns that a card is held; it must be off
        // before the click and on after it.
        QVERIFY(!spoken(*window, 16)->state().checked);
        QTest::mouseClick(window->imgCard(16), Qt::LeftButton); // the three of hearts
        QVERIFY(spoken(*window, 16)->state().checked);
        QCOMPARE(spoken(*window, 16)->text(QAccessible::Description), QStringLiteral("Held"));
        // The neighbouring gap must stay unmarked, so that only the clicked cell is reported as
        // held.
        QVERIFY(!spoken(*window, 17)->state().checked);
        QVERIFY(spoken(*window, 17)->text(QAccessible::Description).isEmpty());
        QCOMPARE(window->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window->cursor().pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 enlarged(toImage(m_art.pointer(16))));
        // The hot spot grows with the picture: (1, 1) at scale 1, (2, 2) at scale 2.
        QCOMPARE(window->cursor().hotSpot(), QPoint(1, 1) * scale());
        QCOMPARE(window->imgCard(16)->cursor().shape(), Qt::BitmapCursor); // cells inherit it
        // Position 15 is a gap right after the two of hearts, so the held three may go there.
        QTest::mouseClick(window->imgCard(15), Qt::LeftButton);            // behind 2H
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        // A cell keeps its picture at the art's own size, so nothing is enlarged for this
        // comparison.
        QCOMPARE(cellImage(*window, 15), toImage(m_art.card(16)));
        QCOMPARE(cellImage(*window, 16), toImage(m_art.card(art::OpenGap)));
        QCOMPARE(spoken(*window, 15)->text(QAccessible::Name),
                 QStringLiteral("Three of Hearts, row 2, column 2"));
        QCOMPARE(spoken(*window, 16)->text(QAccessible::Name),
                 QStringLiteral("Open gap, row 2, column 3"));
        QVERIFY(!spoken(*window, 16)->state().checked);
        QVERIFY(spoken(*window, 16)->text(QAccessible::Description).isEmpty());
        // 53 stands for a gap here; the cards themselves are numbered up to 52.
        QCOMPARE(window->state().Deck[16], std::int16_t{53});
    }

    void quickSecondClickCountsAsAClick() {
        auto window = makeWindow(gaps::test::OpenDeal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Through the window system, as a player's double click arrives: a press, then a
        // double-click event in place of the second press.
        const QPoint centre = window->imgCard(16)->mapTo(window.get(), QPoint(29, 39));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, centre);
        // Picked up and dropped back: two clicks on the same card.
        QCOMPARE(window->state().Holding, std::int16_t{0});
        QVERIFY(!spoken(*window, 16)->state().checked);
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        // The right button must not pick up a card.
        QTest::mouseClick(window->imgCard(16), Qt::RightButton);
        QCOMPARE(window->state().Holding, std::int16_t{0});
    }

    void newGameWhileHoldingDealsAgain() {
        auto window = makeWindow(gaps::test::OpenDeal);
        QTest::mouseClick(window->imgCard(16), Qt::LeftButton);
        // Holding is a flag that reads -1 while a card is held and 0 otherwise.
        QCOMPARE(window->state().Holding, std::int16_t{-1});
        // The new game uses up two deals. The first is already won and opens a dialog; the answer
        // Yes then asks for the second. The queue must be in that order.
        m_random->queueDeal(gaps::test::WonDeal);
        DialogAnswerer answerer({QMessageBox::Yes});
        m_random->queueDeal(gaps::test::OpenDeal);
        window->findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
        QCOMPARE(window->state().Holding, std::int16_t{0});
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(answerer.seen.size(), std::size_t{1}); // the won deal's dialog, then a new game
        // A gap at position 15 belongs to the open deal, which shows that the second deal is the
        // one on the board.
        QCOMPARE(window->state().Deck[15], std::int16_t{53});
        QVERIFY(m_random->values.empty());
    }

    void dialogsShowTheirTextsButtonsAndIcons() {
        // Built without makeWindow(), which would call load() itself: here load() runs through
        // three dialogs, so the whole script and the answers must be ready before it.
        auto random = std::make_unique<ScriptedRandom>();
        random->queueDeal(gaps::test::StuckDeal);
        for (const std::int16_t q : gaps::test::StuckDealUnkept) {
            random->queueValue(q); // dealt back as it was: stuck again
        }
        random->queueDeal(gaps::test::WonDeal);
        random->queueDeal(gaps::test::OpenDeal);
        ScriptedRandom* script = random.get();
        frmDisplay window(std::move(random));
        // The answers are used in the order of the dialogs: OK to the reshuffle, Yes after the
        // lost game, Yes after the won one.
        DialogAnswerer answerer({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes});
        window.load();
        // Nothing left over means that the reshuffle and all three deals took exactly the values
        // meant for them.
        QVERIFY(script->values.empty());
        QCOMPARE(answerer.seen.size(), std::size_t{3});
        const auto& stalemate = answerer.seen[0];
        QCOMPARE(stalemate.title, QStringLiteral("SORRELGaps"));
        QCOMPARE(stalemate.text,
                 QStringLiteral("No moves are possible.\nYou have 1 attempt remaining..."));
        QCOMPARE(stalemate.icon, QMessageBox::Information);
        QCOMPARE(stalemate.buttons, QStringList{"OK"});
        QVERIFY(stalemate.applicationModal);
        const auto& gameOver = answerer.seen[1];
        QCOMPARE(gameOver.title, QStringLiteral("Game Over"));
        QCOMPARE(gameOver.text,
                 QStringLiteral("No moves are possible.\nYou have lost this game.\n\n"
                                "GAME OVER\n\nWould you like to play another game?"));
        QCOMPARE(gameOver.icon, QMessageBox::Critical);
        QCOMPARE(gameOver.buttons, (QStringList{"No", "Yes"}));
        const auto& win = answerer.seen[2];
        QCOMPARE(win.title, QStringLiteral("Congratulations!"));
        QCOMPARE(win.text, QStringLiteral("YOU HAVE WON!\n\nWould you like to play another game?"));
        QCOMPARE(win.icon, QMessageBox::Warning);
        QCOMPARE(win.buttons, (QStringList{"No", "Yes"}));
        // The lost game had used up its attempts, so this shows that a new game starts the count
        // again.
        QCOMPARE(window.state().Attempts, std::int16_t{2});
        // A screen reader meets each as an alert named by its title.
        for (const auto& dialog : answerer.seen) {
            QCOMPARE(dialog.role, QAccessible::AlertMessage);
            QCOMPARE(dialog.spokenName, dialog.title);
        }
    }

    void windowOffersCloseAndMinimiseButNoMaximise() {
        auto window = makeWindow(gaps::test::OpenDeal);
        // The native window must exist first: until then windowHandle() gives a null pointer.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // As the widget asks and as the window system is told.
        for (const Qt::WindowFlags flags :
             {window->windowFlags(), window->windowHandle()->flags()}) {
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
        }
    }

    void pressActionIsALeftClick() {
        auto window = makeWindow(gaps::test::OpenDeal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QAccessibleActionInterface* three = spoken(*window, 16)->actionInterface();
        QVERIFY(three != nullptr);
        QCOMPARE(three->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // Asks for the click but does not wait for it, so the state has to be read twice, at once
        // and later.
        three->doAction(QAccessibleActionInterface::pressAction());
        // The click runs once the request has been answered.
        QCOMPARE(window->state().Holding, std::int16_t{0});
        // Runs the event loop until the delayed click has taken effect, or fails after a timeout.
        QTRY_VERIFY(spoken(*window, 16)->state().checked);
        QCOMPARE(window->state().HeldPos, std::int16_t{16});
        QCOMPARE(window->cursor().shape(), Qt::BitmapCursor);
        // The second press, on the gap, completes the move just as a mouse click would.
        spoken(*window, 15)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(window->state().Deck[15], std::int16_t{16});
        QCOMPARE(window->state().Deck[16], std::int16_t{53});
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(spoken(*window, 15)->text(QAccessible::Name),
                 QStringLiteral("Three of Hearts, row 2, column 2"));
    }

    void pressDoesNothingWhileADialogIsOpen_data() {
        // The two rows cover both orders: the press asked for while the dialog is up, and the
        // press asked for first but still waiting when the dialog appears.
        QTest::addColumn<bool>("beforePress");
        QTest::newRow("pressed while it is open") << true;
        QTest::newRow("opened before the press is carried out") << false;
    }

    void pressDoesNothingWhileADialogIsOpen() {
        QFETCH(bool, beforePress);
        auto window = makeWindow(gaps::test::OpenDeal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QMessageBox box(QMessageBox::Information, QStringLiteral("SORRELGaps"),
                        QStringLiteral("No moves are possible."), QMessageBox::Ok, window.get());
        box.setWindowModality(Qt::ApplicationModal);
        const auto press = [&] {
            spoken(*window, 16)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        };
        // No events are processed between this press and show(), so the click is still pending
        // when the box opens.
        if (!beforePress) {
            press();
        }
        // show() returns at once, where exec() would block the test until the box was answered.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Makes sure that the box really is modal; otherwise the checks below would prove nothing
        // about dialogs.
        QCOMPARE(QApplication::activeModalWidget(), &box);
        if (beforePress) {
            press();
        }
        // Gives a pending click its chance to run, so that an unchanged state means it was turned
        // down and not merely late.
        QCoreApplication::processEvents();
        QCOMPARE(window->state().Holding, std::int16_t{0});
        // Nor does it come back once the dialog is answered.
        box.accept();
        // A click that had only been put off would run now that the box is closed.
        QCoreApplication::processEvents();
        QCOMPARE(window->state().Holding, std::int16_t{0});
        QVERIFY(!spoken(*window, 16)->state().checked);
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    }

    void scaleIsTheLargestWholeFactorThatFits_data() {
        QTest::addColumn<int>("rounded");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("factor");
        // The board grows with the factor; the menu and a frame of 6, 66 and 6 do not.
        QTest::newRow("150 % on 1920 x 1200") << 2 << QSize(1920, 1200) << 2;
        // Factor 2 needs 2 * 791 + 12 = 1594 by 2 * 435 + 98 = 968, so 1280 is too narrow and the
        // factor drops to 1.
        QTest::newRow("150 % on 1280 x 800") << 2 << QSize(1280, 800) << 1;
        QTest::newRow("150 % on 1366 x 768") << 2 << QSize(1366, 768) << 1;
        // The height alone can decide: 1920 is wide enough for 1594, but 930 is less than 968.
        QTest::newRow("wide enough, too low") << 2 << QSize(1920, 930) << 1;
        QTest::newRow("just fits") << 2 << QSize(1582 + 12, 870 + 98) << 2;
        QTest::newRow("a pixel short") << 2 << QSize(1582 + 11, 870 + 98) << 1;
        // Factor 3 would need 3 * 791 + 12 = 2385 across, more than 1920, so the next lower factor
        // is tried.
        QTest::newRow("300 % on 1920 x 1200") << 3 << QSize(1920, 1200) << 2;
        // Factor 4 needs 3176 across and does not fit; factor 3 needs 2385 x 1403 and does.
        QTest::newRow("400 % on 2560 x 1600") << 4 << QSize(2560, 1600) << 3;
        // Even factor 1 needs 803 x 533 here, yet 1 is the floor and is given all the same.
        QTest::newRow("never below one") << 2 << QSize(640, 480) << 1;
        // There is room for more, but the rounded factor is the upper limit.
        QTest::newRow("never above the rounded one") << 1 << QSize(3840, 2400) << 1;
    }

    void scaleIsTheLargestWholeFactorThatFits() {
        QFETCH(int, rounded);
        QFETCH(QSize, available);
        QFETCH(int, factor);
        // The board is 791 x 435. The surroundings are 6 + 6 = 12 across and 98 down, of which the
        // frame takes 66 + 6 = 72 and the menu the other 26.
        QCOMPARE(fittingScale(rounded, QSize(791, 435), QSize(12, 98), available), factor);
    }

    void exitEndsTheProcessAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu while holding") << QStringLiteral("menu");
        QTest::newRow("close box") << QStringLiteral("close");
    }

    void exitEndsTheProcessAtOnce() {
        QFETCH(QString, how);
        QProcess child;
        // EXITPROBE is a macro holding the path of the helper program, which leaves the game in
        // the way its argument names.
        child.start(QStringLiteral(EXITPROBE), {how});
        // The limit keeps a child that never ends from blocking the whole run.
        QVERIFY(child.waitForFinished(20000));
        // Rules out a crash, which would make the exit code below meaningless.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // A sanitizer build's leak report stands on the error output, with a failing status.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // The helper prints this text, and then asks for exit code 3, only if the program went on
        // after the exit.
        QVERIFY(!child.readAllStandardOutput().contains("after quit"));
    }
};

// Makes the application object and runs the private slots as tests. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(FrmDisplayTest)
#include "frmdisplay_test.moc"
