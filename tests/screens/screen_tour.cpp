// A tour of every window and panel of the game, on the game's own pictures,
// at one screen size: each stop is saved as a picture of the whole screen, and
// every shown control is checked to lie whole inside its window and to show
// its caption whole.
//
//   kontio_screen_tour <installation> <folder for the pictures> [-screen WxH]
//                      [-language fi|en]
//
// It returns 1 when a control is cut off, lies under the cash sign's place or
// over another control, so the tour doubles as a test. On a real display (with
// a window manager, as players have one) the pictures are of the real screen,
// frames and all; with KONTIO_TOUR_WALK naming the accessibility walk
// (tests/desktop/accessibility_walk.py) each stop is also read as a screen
// reader reads it, and what the walk finds counts as a problem too.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "app/app.h"
#include "app/game_application.h"
#include "assets/buildings.h"
#include "state/installation.h"
#include "state/translation.h"
#include "tests/screens/screen_support.h"
#include "tests/web/layout_record.h"
#include "ui/accessibility.h"
#include "ui/cash_sign.h"
#include "ui/event_window.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/report_window.h"
#include "ui/start_screen.h"
#include "ui/ui_support.h"

using namespace kontio;

namespace {

// The screen as the player sees it: the full-screen windows first, then the
// small ones over them, message boxes last.
QImage screenPicture() {
    // A real display shows what the window manager made of the windows.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QSize size = QGuiApplication::primaryScreen()->size();
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    QList<QWidget*> large, small, boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QMessageBox*>(w))
            boxes.append(w);
        else if (w->size() == size)
            large.append(w);
        else
            small.append(w);
    }
    // The main window lies under the screens it opens.
    std::stable_sort(large.begin(), large.end(), [](QWidget* a, QWidget* b) {
        return qobject_cast<MainWindow*>(a) && !qobject_cast<MainWindow*>(b);
    });
    for (const auto& layer : {large, small, boxes})
        for (QWidget* w : layer) p.drawPixmap(w->geometry().topLeft(), w->grab());
    return out;
}

QMessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

QInputDialog* openPrompt() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* prompt = qobject_cast<QInputDialog*>(w); prompt && prompt->isVisible())
            return prompt;
    return nullptr;
}

class Tour {
  public:
    Tour(App& app, QString folder) : app_(app), folder_(std::move(folder)) {
        // Every message box and prompt is answered as it opens; the first one
        // of a stop is saved first.
        watch_.setInterval(60);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QMessageBox* box = openBox();
            QInputDialog* prompt = box ? nullptr : openPrompt();
            if ((!box && !prompt) || answering_) return;
            answering_ = true;
            QTest::qWait(60);
            if (!pending_.isEmpty()) {
                save(pending_);
                pending_.clear();
            }
            if (box) {
                answer(box);
            } else {
                std::printf("  prompt: %s\n", qPrintable(prompt->labelText().simplified()));
                prompt->accept();
            }
            answering_ = false;
        });
        watch_.start();
    }

    int problems() const { return problems_; }

    // Where every control lay, for the web page (layout.json beside the pictures).
    bool writeLayout() {
        layout_.takeUnseen();
        layout_.namePictures(ui::toQ(app_.game().install.root().string()));
        return layout_.write(folder_ + QStringLiteral("/layout.json"));
    }

    // Reads every stop as a screen reader does, with the walk given.
    void walkWith(const QString& walk) {
        walk_ = walk;
        if (walk_.isEmpty()) return;
        // The names the program knows its controls by, which no reader may hear.
        QStringList names;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* w : top->findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                    names << w->objectName();
        names.removeDuplicates();
        QFile file(folder_ + QStringLiteral("/internal-names.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write(names.join(QLatin1Char('\n')).toUtf8());
        internalNames_ = file.fileName();
    }

    // Runs an action and saves the screen after it, or the first message box
    // the action opens.
    void stop(const QString& name, const std::function<void()>& action = {}) {
        std::printf("%s\n", qPrintable(name));
        pending_ = name;
        if (action) action();
        app_.syncWindows();
        QTest::qWait(250);
        if (!pending_.isEmpty()) save(name);
        pending_.clear();
    }

    // Answers a message box: a fault goes on with the game, a question is
    // answered "Ei" (or "Kyllä" while agreeing), a message is read.
    void answer(QMessageBox* box) const {
        std::printf("  message: %s\n", qPrintable(box->text().left(120).simplified()));
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* no = box->button(QMessageBox::No);
        const bool fault = box->windowTitle() == ui::toQ(translate(N_("VikaTila")));
        if (yes && (fault || agreeing_))
            yes->click();
        else
            (no ? no : box->button(QMessageBox::Ok))->click();
    }

    // Questions asked meanwhile are answered "Kyllä".
    void agreeing(bool yes) { agreeing_ = yes; }

    // On a real desktop the cash sign is seen whole over the game's windows,
    // but another program's window in front of the game covers it: it stays
    // over the game only, never over a browser's close button.
    void checkCashSignKeepsToTheGame(const QString& stopName, CashSignWindow* sign) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
        if (!sign->isVisible()) {
            std::printf("%s: the cash sign is not shown\n", qPrintable(stopName));
            ++problems_;
            return;
        }
        // A loaded machine may take a while to put the sign on the screen.
        QTest::qWait(300);
        const QRect place = sign->frameGeometry();
        const QImage own = sign->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto seen = [&] {
            const QImage screen = QGuiApplication::primaryScreen()
                                      ->grabWindow(0)
                                      .toImage()
                                      .copy(place)
                                      .convertToFormat(QImage::Format_RGB32);
            int same = 0;
            for (int y = 0; y < own.height() && y < screen.height(); ++y)
                for (int x = 0; x < own.width() && x < screen.width(); ++x)
                    same += own.pixel(x, y) == screen.pixel(x, y);
            return same * 100 / std::max(1, own.width() * own.height());
        };
        (void)QTest::qWaitFor([&] { return seen() >= 95; }, 5000);
        if (const int shown = seen(); shown < 95) {
            std::printf("%s: only %d %% of the cash sign is seen over the game\n",
                        qPrintable(stopName), shown);
            ++problems_;
        }
        QProcess other;
        other.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"),
                                                 QStringLiteral("%1x%2+%3+%4")
                                                     .arg(place.width() + 60)
                                                     .arg(place.height() + 60)
                                                     .arg(std::max(0, place.x() - 30))
                                                     .arg(place.y()),
                                                 QStringLiteral("Another program")});
        if (!other.waitForStarted(5000)) {
            std::printf("%s: xmessage did not start\n", qPrintable(stopName));
            ++problems_;
            return;
        }
        // In front, as a program the player turns to comes.
        QProcess front;
        front.start(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--sync"),
                     QStringLiteral("--classname"), QStringLiteral("xmessage"),
                     QStringLiteral("windowactivate"), QStringLiteral("--sync")});
        if (!front.waitForFinished(5000)) front.kill();
        QTest::qWait(500);
        (void)QTest::qWaitFor([&] { return seen() <= 20; }, 5000);
        if (const int shown = seen(); shown > 20) {
            std::printf("%s: %d %% of the cash sign is seen over another program's window\n",
                        qPrintable(stopName), shown);
            ++problems_;
        }
        other.kill();
        other.waitForFinished(5000);
        QTest::qWait(300);
    }

    // Every text the tour met in a language other than Finnish has an entry
    // in its catalogue.
    void checkTranslated() {
        for (const std::string& text : untranslatedTexts()) {
            std::printf("no %s text for \"%s\"\n", currentLanguage().c_str(), text.c_str());
            ++problems_;
        }
    }

    // A player's click on a control of a window, through its widget.
    void click(QWidget* window, const char* control) {
        auto* w = window->findChild<QWidget*>(QString::fromUtf8(control));
        if (!w) {
            std::printf("%s: no control %s\n", qPrintable(window->objectName()), control);
            ++problems_;
            return;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->click();
        } else {
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        }
    }

  private:
    void save(const QString& name) {
        ++count_;
        const QString file = QStringLiteral("%1/%2-%3.png")
                                 .arg(folder_)
                                 .arg(count_, 2, 10, QLatin1Char('0'))
                                 .arg(name);
        const QImage shot = screenPicture();
        shot.save(file);
        layout_.take();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            check(name, w);
            // Measured on the offscreen tour's pictures, which show every
            // window as drawn; a real screen may not have caught up yet.
            if (QGuiApplication::platformName() != QLatin1String("xcb"))
                checkContrast(name, w, shot);
        }
        walk(name);
    }

    // The contrast of two colours as the web's accessibility guidelines
    // measure it, from 1 (the same) to 21 (black and white).
    static double luminance(QRgb c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    }
    static double contrast(QRgb a, QRgb b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Whether another window of the game stands over a place of this one's on
    // the screen: a small window or a message over it, or a screen over the
    // main window.
    static bool covered(QWidget* window, const QRect& place) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other == window || !other->isVisible()) continue;
            const bool full = other->frameGeometry().size() == screen ||
                              other->geometry() == other->screen()->availableGeometry();
            const bool windowFull = window->geometry() == window->screen()->availableGeometry() ||
                                    window->frameGeometry().size() == screen;
            if (full && !(qobject_cast<MainWindow*>(window) && !qobject_cast<MainWindow*>(other)))
                continue;
            if (!full && !windowFull && !qobject_cast<QMessageBox*>(other) &&
                !qobject_cast<QInputDialog*>(other))
                continue;
            if (other->frameGeometry().intersects(place)) return true;
        }
        return false;
    }

    // Every label's text stands out from what lies behind it on the screen:
    // at least 4.5:1 against nearly all of the picture around its letters (a
    // few stray pixels of the picture aside). The letters themselves, with a
    // rim of two pixels for their smoothing, are left out of the measure.
    void checkContrast(const QString& stopName, QWidget* window, const QImage& shot) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->objectName().isEmpty() ||
                label->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString text = label->text();
            if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('<'))) continue;
            const QRect area = label->contentsRect();
            int flags = static_cast<int>(label->alignment());
            if (label->wordWrap()) flags |= Qt::TextWordWrap;
            const QRect ink = label->fontMetrics().boundingRect(area, flags, text) & area;
            const QRect onScreen(label->mapToGlobal(ink.topLeft()), ink.size());
            if (ink.isEmpty() || !shot.rect().contains(onScreen) || covered(window, onScreen))
                continue;
            // The letters as drawn, and their rim; and the letters of a label
            // laid into this one's text (a figure in a gap of its line).
            QImage letters(area.size(), QImage::Format_ARGB32_Premultiplied);
            letters.fill(Qt::transparent);
            // At the screen's resolution, as the label's own letters are.
            letters.setDotsPerMeterX(qRound(label->logicalDpiX() / 0.0254));
            letters.setDotsPerMeterY(qRound(label->logicalDpiY() / 0.0254));
            {
                QPainter p(&letters);
                p.setPen(Qt::black);
                p.setFont(label->font());
                p.drawText(QRect(QPoint(0, 0), area.size()), flags, text);
                for (QLabel* other : window->findChildren<QLabel*>()) {
                    if (other == label || !other->isVisibleTo(window) || other->text().isEmpty())
                        continue;
                    const QRect at(
                        label->mapFromGlobal(other->mapToGlobal(other->contentsRect().topLeft())),
                        other->contentsRect().size());
                    if (!at.intersects(area)) continue;
                    int otherFlags = static_cast<int>(other->alignment());
                    if (other->wordWrap()) otherFlags |= Qt::TextWordWrap;
                    p.setFont(other->font());
                    p.drawText(at.translated(-area.topLeft()), otherFlags, other->text());
                }
            }
            const QRgb colour = label->palette().color(label->foregroundRole()).rgb();
            // Where the label's letters stand exactly: a style may set them
            // in by its padding or indent. The letters drawn here are laid
            // where most of them meet the print of the text's colour.
            const int reach = 24;
            const QRect near = QRect(label->mapToGlobal(area.topLeft()), area.size())
                                   .adjusted(-reach, -reach, reach, reach) &
                               shot.rect();
            std::vector<char> inked(static_cast<std::size_t>(near.width() * near.height()));
            for (int y = 0; y < near.height(); ++y)
                for (int x = 0; x < near.width(); ++x)
                    inked[static_cast<std::size_t>(y * near.width() + x)] =
                        contrast(colour, shot.pixel(near.topLeft() + QPoint(x, y))) < 1.5;
            const QPoint origin = label->mapToGlobal(area.topLeft()) - near.topLeft();
            QPoint shift;
            int best = -1;
            for (int dy = -reach / 3; dy <= reach / 3; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    int met = 0;
                    for (int y = 0; y < letters.height(); ++y)
                        for (int x = 0; x < letters.width(); ++x) {
                            if (qAlpha(letters.pixel(x, y)) < 128) continue;
                            const QPoint at = origin + QPoint(x + dx, y + dy);
                            if (at.x() >= 0 && at.y() >= 0 && at.x() < near.width() &&
                                at.y() < near.height())
                                met +=
                                    inked[static_cast<std::size_t>(at.y() * near.width() + at.x())];
                        }
                    if (met > best) {
                        best = met;
                        shift = QPoint(dx, dy);
                    }
                }
            }
            const QRect measured = ink.translated(shift) & label->rect();
            // A ruled line drawn across a figure is no picture behind it.
            QList<QRect> rules;
            for (QWidget* other : window->findChildren<QWidget*>())
                if (other->isVisibleTo(window) && (other->width() <= 3 || other->height() <= 3))
                    rules << QRect(other->mapToGlobal(QPoint(0, 0)), other->size());
            std::vector<double> around;
            const int rim = 2;
            for (int y = measured.top(); y <= measured.bottom(); ++y) {
                for (int x = measured.left(); x <= measured.right(); ++x) {
                    bool nearLetter = false;
                    for (int dy = -rim; dy <= rim && !nearLetter; ++dy)
                        for (int dx = -rim; dx <= rim && !nearLetter; ++dx) {
                            const QPoint at = QPoint(x + dx, y + dy) - area.topLeft() - shift;
                            nearLetter =
                                letters.rect().contains(at) && qAlpha(letters.pixel(at)) > 0;
                        }
                    if (nearLetter) continue;
                    const QPoint at = label->mapToGlobal(QPoint(x, y));
                    const bool ruled = std::any_of(rules.begin(), rules.end(),
                                                   [&](const QRect& r) { return r.contains(at); });
                    if (shot.rect().contains(at) && !ruled)
                        around.push_back(contrast(colour, shot.pixel(at)));
                }
            }
            if (around.size() < 20) continue;
            const auto worst = around.begin() + static_cast<std::ptrdiff_t>(around.size() / 20);
            std::nth_element(around.begin(), worst, around.end());
            if (*worst < 4.5)
                report(stopName, label,
                       QStringLiteral("\"%1\" stands out only %2:1 from what lies behind it")
                           .arg(text.left(40))
                           .arg(*worst, 0, 'f', 1));
        }
    }

    // The accessibility walk over this stop; the event loop runs meanwhile,
    // for the game answers the reader through it.
    void walk(const QString& stopName) {
        if (walk_.isEmpty()) return;
        QProcess reader;
        reader.setProcessChannelMode(QProcess::MergedChannels);
        reader.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{walk_, QString::number(QCoreApplication::applicationPid()),
                                 QStringLiteral("--stop"), stopName, QStringLiteral("--internal"),
                                 internalNames_});
        if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 120000)) {
            reader.kill();
            std::printf("%s: the accessibility walk did not finish\n", qPrintable(stopName));
            ++problems_;
            return;
        }
        const QString heard = QString::fromUtf8(reader.readAll()).trimmed();
        if (!heard.isEmpty()) std::printf("%s\n", qPrintable(heard));
        if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            std::printf("%s: the accessibility walk %s (status %d)\n", qPrintable(stopName),
                        reader.exitStatus() == QProcess::NormalExit ? "failed" : "crashed",
                        reader.exitCode());
            ++problems_;
        }
    }

    // Where the cash sign stands, shown or not: the windows keep it free.
    static QRect cashSignPlace() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* sign = qobject_cast<CashSignWindow*>(w); sign && sign->isVisible())
                return sign->frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size = ui::cashSignSize();
        return {screen.right() + 1 - size.width(), screen.top(), size.width(), size.height()};
    }

    // Every shown widget lies inside its parent, and a caption fits its widget.
    // In another language than Finnish, a text of the window that is a Finnish
    // text with a translation of its own was shown without it.
    void checkLanguage(const QString& stopName, QWidget* window) {
        if (finnishOnly_.empty()) {
            for (const TextEntry& e : readCatalogue(catalogueText(currentLanguage())))
                if (e.translated != e.finnish) finnishOnly_.insert(ui::toQ(e.finnish));
            if (finnishOnly_.empty()) return;
        }
        const auto finnish = [&](QWidget* w, const QString& text) {
            if (finnishOnly_.contains(text))
                report(stopName, w, QStringLiteral("shows the Finnish \"%1\"").arg(text));
        };
        finnish(window, window->windowTitle());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window)) continue;
            if (auto* label = qobject_cast<QLabel*>(w)) finnish(w, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) finnish(w, button->text());
            if (auto* list = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < list->count(); ++i) finnish(w, list->item(i)->text());
        }
    }

    void check(const QString& stopName, QWidget* window) {
        if (currentLanguage() != "fi") checkLanguage(stopName, window);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (!screen.contains(window->frameGeometry()))
            report(stopName, window,
                   QStringLiteral("the window (%1,%2 %3×%4) reaches past the screen")
                       .arg(window->frameGeometry().x())
                       .arg(window->frameGeometry().y())
                       .arg(window->frameGeometry().width())
                       .arg(window->frameGeometry().height()));
        // A window with the window manager's frame is wide enough for its
        // title: a narrow one has it cut to "…".
        // A message box caught between its showing and the window manager's
        // answer is still 1 pixel wide: it is measured once it has its size.
        const bool framed = window->frameGeometry() != window->geometry() &&
                            window->testAttribute(Qt::WA_Mapped) &&
                            window->frameGeometry().width() > 1;
        if (framed && !window->windowTitle().isEmpty() &&
            window->frameGeometry().width() < ui::titleRoom(window->windowTitle()))
            report(stopName, window,
                   QStringLiteral("is %1 wide, its title \"%2\" needs %3")
                       .arg(window->frameGeometry().width())
                       .arg(window->windowTitle())
                       .arg(ui::titleRoom(window->windowTitle())));
        // A window manager gives a window the least room its layout needs, also
        // where that is more than the screen: the layout must fit the screen.
        const QSize least = window->minimumSizeHint();
        if (window->layout() &&
            (least.width() > screen.width() || least.height() > screen.height()))
            report(stopName, window,
                   QStringLiteral("needs %1×%2, more than the screen")
                       .arg(least.width())
                       .arg(least.height()));
        const bool sign = qobject_cast<CashSignWindow*>(window) != nullptr;
        const QRect signPlace = cashSignPlace();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->objectName().isEmpty() ||
                w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QWidget* parent = w->parentWidget();
            if (!sign && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(signPlace))
                report(stopName, w, QStringLiteral("lies under the cash sign"));
            // Controls side by side in one parent do not lie over one another.
            for (QObject* o : parent->children()) {
                auto* other = qobject_cast<QWidget*>(o);
                if (!other || other == w || other->isWindow() || !other->isVisibleTo(window) ||
                    other->objectName().isEmpty() ||
                    other->objectName().startsWith(QLatin1String("qt_")) ||
                    other->objectName() < w->objectName())
                    continue;
                if (inkOf(w).intersects(inkOf(other)) && !meantToOverlap(w, other))
                    report(stopName, w, QStringLiteral("lies over %1").arg(other->objectName()));
            }
            if (!parent->rect().contains(w->geometry()) &&
                !parent->inherits("QAbstractScrollArea") && !parent->inherits("QScrollBar"))
                report(stopName, w, QStringLiteral("reaches past %1").arg(parent->objectName()));
            QString text;
            int flags = Qt::AlignCenter;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
                if (label->wordWrap()) flags |= Qt::TextWordWrap;
            } else if (auto* b = qobject_cast<PictureButton*>(w)) {
                const QRect room = b->captionRect();
                const QRect need = QFontMetrics(b->fittedFont())
                                       .boundingRect(room, flags | Qt::TextWordWrap, b->text());
                if (need.width() > room.width() || need.height() > room.height())
                    report(stopName, w, QStringLiteral("\"%1\" does not fit").arg(b->text()));
                continue;
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                text = b->text();
            }
            if (text.isEmpty() || text.startsWith(QLatin1Char('<'))) continue;
            const QRect need = w->fontMetrics().boundingRect(w->contentsRect(), flags, text);
            if (need.width() > w->contentsRect().width() + 1 ||
                need.height() > w->contentsRect().height() + 1)
                report(stopName, w,
                       QStringLiteral("\"%1\" needs %2×%3, has %4×%5")
                           .arg(text)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(w->contentsRect().width())
                           .arg(w->contentsRect().height()));
        }
    }

    // Where a control shows something in its parent: printed lines only where
    // their print is.
    static QRect inkOf(QWidget* w) {
        if (auto* lines = qobject_cast<QListWidget*>(w);
            lines && lines->focusPolicy() == Qt::NoFocus) {
            QRect ink;
            for (int i = 0; i < lines->count(); ++i)
                if (!lines->item(i)->text().trimmed().isEmpty())
                    ink |= lines->visualItemRect(lines->item(i))
                               .translated(lines->viewport()->mapTo(lines, QPoint(0, 0)));
            return ink.translated(w->pos());
        }
        return w->geometry();
    }

    // A title standing on its strip picture, or a ruled line between two rows.
    static bool meantToOverlap(QWidget* a, QWidget* b) {
        const auto decoration = [](QWidget* w) {
            auto* panel = qobject_cast<PicturePanel*>(w);
            return panel && !ui::isPressable(panel);
        };
        const auto line = [](QWidget* w) { return w->width() <= 3 || w->height() <= 3; };
        if (line(a) || line(b)) return true;
        return (decoration(a) && qobject_cast<QLabel*>(b)) ||
               (decoration(b) && qobject_cast<QLabel*>(a));
    }

    void report(const QString& stopName, QWidget* w, const QString& what) {
        QWidget* window = w->window();
        std::printf("%s: %s/%s %s\n", qPrintable(stopName), qPrintable(window->objectName()),
                    qPrintable(w->objectName()), qPrintable(what));
        ++problems_;
    }

    App& app_;
    QString folder_;
    QTimer watch_;
    QString pending_;
    QString walk_;
    QString internalNames_;
    bool answering_ = false;
    bool agreeing_ = false;
    QSet<QString> finnishOnly_;
    int count_ = 0;
    int problems_ = 0;
    web::LayoutRecord layout_;
};

// A copy of the installation to play in: its pictures and ending program as
// they are, its Data/ fresh.
bool makePlayground(const QString& from, const QString& to) {
    QDir root(to);
    if (!root.mkpath(QStringLiteral("Data"))) return false;
    // The pictures are copied: the game reads none through a link.
    const QDir pictures(QDir(from).absoluteFilePath(QStringLiteral("Kuvat")));
    QDirIterator it(pictures.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy =
            root.filePath(QStringLiteral("Kuvat/") + pictures.relativeFilePath(file));
        QDir().mkpath(QFileInfo(copy).path());
        if (!QFile::copy(file, copy)) return false;
    }
    for (const char* f : {"Topten.dat", "Topmilj.dat", "Top10v.dat", "Loppu", "Loppu.jpg"})
        QFile::copy(QDir(from).filePath(QStringLiteral("Data/") + QLatin1String(f)),
                    root.filePath(QStringLiteral("Data/") + QLatin1String(f)));
    // A game was saved last, so the start screen shows its name.
    QFile last(root.filePath(QStringLiteral("Data/Savetus.dat")));
    if (!last.open(QIODevice::WriteOnly)) return false;
    last.write("Kierros.sav\r\n");
    return true;
}

int runTour(const QString& installation, const QString& folder) {
    QTemporaryDir playground;
    if (!makePlayground(installation, playground.path())) {
        std::printf("cannot copy the installation %s\n", qPrintable(installation));
        return 2;
    }
    QDir().mkpath(folder);
    // The pictures of an earlier tour would mix with this one's.
    for (const QString& old : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(old));
    GameRandom random(20260613);
    App app(Installation(pathFromUtf8(ui::fromQ(playground.path()))), &random);
    static_cast<GameApplication*>(QCoreApplication::instance())->setGame(&app.game());
    Tour tour(app, folder);
    const Windows& w = app.windows();
    tour.walkWith(qEnvironmentVariable("KONTIO_TOUR_WALK"));

    tour.stop(QStringLiteral("alku"), [&] { app.start(); });
    auto* name = w.start->findChild<QLineEdit*>(QStringLiteral("Nimesi"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Piippolan Vaari"));
    tour.stop(QStringLiteral("alku-nimi"));
    tour.stop(QStringLiteral("alku-lataus"), [&] { tour.click(w.start, "Command1"); });
    if (!QTest::qWaitFor([&] { return w.main->isVisible(); }, 20000)) {
        std::printf("the main window never opened\n");
        return 2;
    }
    tour.stop(QStringLiteral("paaikkuna"));
    tour.stop(QStringLiteral("paaikkuna-hiiri"),
              [&] { QTest::mouseMove(w.main->findChild<QWidget*>(QStringLiteral("Command4"))); });
    QTest::mouseMove(w.main, QPoint(2, w.main->height() - 2));

    // Each screen of the main window, its panels and the messages they raise.
    const auto screen = [&](const char* button, const QString& name,
                            const char* window) -> QWidget* {
        Screen* opened = w.screens.named(QString::fromUtf8(window));
        // A window manager maximises a window a moment after it shows.
        tour.stop(name, [&] {
            tour.click(w.main, button);
            const bool maximised = QTest::qWaitFor([&] {
                return opened && opened->isVisible() &&
                       opened->geometry() == opened->screen()->availableGeometry();
            });
            Q_UNUSED(maximised);  // a window that is not is reported at the stop
        });
        if (opened && opened->isVisible()) return opened;
        std::printf("%s: the screen did not open\n", qPrintable(name));
        return nullptr;
    };
    // A farm with some of everything, so that every window has something to
    // show: money first, then the buildings, animals and a loan bought through
    // the windows as a player would.
    app.game().state.cash = 2000000;
    QWidget* buildings = screen("Command2", QStringLiteral("rakennukset"), "Rakennukset");
    tour.stop(QStringLiteral("rakennukset-navetta"), [&] { tour.click(buildings, "Picture1"); });
    for (const BuildingInfo& b : kBuildings) {
        tour.click(buildings, std::string(b.box).c_str());
        for (int times = 0; times < 14; ++times) {
            tour.click(buildings, "Command2");
            if (b.type == BuildingType::Once) break;
        }
    }
    tour.stop(QStringLiteral("rakennukset-rakennettu"));
    tour.stop(QStringLiteral("rakennukset-viesti"), [&] {
        tour.click(buildings, "Picture4");
        tour.click(buildings, "Command2");
    });
    tour.click(buildings, "Command1");

    QWidget* animals = screen("Command1", QStringLiteral("elaimet"), "Eläimet");
    for (const char* image : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
        tour.click(animals, image);
        for (int times = 0; times < 2; ++times) tour.click(animals, "Command4");
    }
    tour.stop(QStringLiteral("elaimet-lehma"), [&] { tour.click(animals, "Image1"); });
    tour.stop(QStringLiteral("elaimet-viesti"), [&] {
        tour.click(animals, "Image6");
        tour.click(animals, "Command2");
    });
    tour.click(animals, "Command1");

    QWidget* products = screen("Command3", QStringLiteral("tuotteet"), "Tuotteet");
    tour.stop(QStringLiteral("tuotteet-kananmuna"), [&] { tour.click(products, "Picture1"); });
    tour.stop(QStringLiteral("tuotteet-viesti"), [&] { tour.click(products, "Command3"); });
    tour.stop(QStringLiteral("tuotteet-automaatti"), [&] { tour.click(products, "Command5"); });
    tour.click(products, "Command4");
    tour.click(products, "Command1");

    QWidget* land = screen("Command5", QStringLiteral("pellot"), "Pellot");
    tour.stop(QStringLiteral("pellot-viesti"), [&] {
        for (int times = 0; times < 3; ++times) tour.click(land, "Command6");
    });
    tour.click(land, "Command1");

    QWidget* bank = screen("Command6", QStringLiteral("pankki"), "Pankki");
    const auto amount = [&](const char* figure) {
        auto* box = bank->findChild<QLineEdit*>(QStringLiteral("Summa"));
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(figure));
    };
    tour.stop(QStringLiteral("pankki-laina"), [&] { tour.click(bank, "Command2"); });
    tour.stop(QStringLiteral("pankki-laina-viesti"), [&] {
        amount("9999999");
        tour.click(bank, "Command8");
    });
    amount("15000");
    tour.click(bank, "Command8");
    tour.click(bank, "Command7");
    tour.stop(QStringLiteral("pankki-lainattu"));
    tour.stop(QStringLiteral("pankki-talletus"), [&] { tour.click(bank, "Command4"); });
    tour.click(bank, "Command7");
    tour.stop(QStringLiteral("pankki-kurssit"), [&] { tour.click(bank, "Command6"); });
    tour.click(bank, "Command1");

    // The stable opens once there is one.
    if (QWidget* stable = screen("Hepotalli", QStringLiteral("hevostalli"), "Hevostalli")) {
        tour.stop(QStringLiteral("hevostalli-hinnasto"), [&] { tour.click(stable, "Command3"); });
        tour.click(stable, "Command1");
    }

    QWidget* workforce = screen("Command8", QStringLiteral("tyovoima"), "Työvoima");
    tour.stop(QStringLiteral("tyovoima-valinta"), [&] {
        auto* list = workforce->findChild<QListWidget*>(QStringLiteral("Lista"));
        list->setCurrentRow(0);
    });
    tour.stop(QStringLiteral("tyovoima-koneet"), [&] { tour.click(workforce, "Command4"); });
    tour.click(workforce, "Command1");

    QWidget* situation = screen("Command7", QStringLiteral("tilanne"), "Tilanne");
    tour.checkCashSignKeepsToTheGame(QStringLiteral("tilanne"), w.cashSign);
    tour.stop(QStringLiteral("tilanne-tallenna"), [&] { tour.click(situation, "Command1"); });
    tour.stop(QStringLiteral("tilanne-tallennettu"), [&] {
        auto* box = situation->findChild<QLineEdit*>(QStringLiteral("Kohde"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Kierros"));
        tour.click(situation, "Command5");
    });
    tour.click(situation, "Command2");
    tour.click(situation, "Command3");

    if (QWidget* statistics = screen("Stat", QStringLiteral("statistiikka"), "Käyrät"))
        tour.click(statistics, "Command2");

    tour.stop(QStringLiteral("lopeta"), [&] { tour.click(w.main, "Lopetus"); });

    // A month of days brings the monthly report.
    for (int day = 0; day < 40 && !w.report->isVisible(); ++day) {
        tour.click(w.main, "Command4");
        QTest::qWait(10);
        if (QMessageBox* box = openBox()) box->button(QMessageBox::Ok)->click();
        if (w.event->isVisible()) tour.stop(QStringLiteral("tapahtuma"));
        if (w.event->isVisible()) tour.click(w.event, "Command1");
    }
    tour.stop(QStringLiteral("raportti"));
    tour.click(w.report, "Command1");

    // Retiring: the life story, then the top-ten table.
    situation = screen("Command7", QStringLiteral("tilanne-kuukauden-jalkeen"), "Tilanne");
    if (situation) {
        tour.agreeing(true);
        tour.stop(QStringLiteral("elakkeelle"), [&] { tour.click(situation, "Command4"); });
        tour.agreeing(false);
        tour.stop(QStringLiteral("elamantarina"));
        tour.stop(QStringLiteral("topten"), [&] { tour.click(situation, "Command7"); });
        tour.stop(QStringLiteral("topten-nimi"));
    }
    tour.checkTranslated();
    if (!tour.writeLayout()) std::printf("cannot write the layout into %s\n", qPrintable(folder));
    static_cast<GameApplication*>(QCoreApplication::instance())->setGame(nullptr);
    return tour.problems() > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Each line as it comes, also when the tour ends abruptly.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<char*> args;
    std::vector<char*> all;
    const QSize size = takeScreenSize(argc, argv, all);
    std::string language = "fi";
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (std::string_view(all[i]) == "-language" && i + 1 < all.size())
            language = all[++i];
        else
            args.push_back(all[i]);
    }
    if (args.size() != 3 || !setLanguage(language)) {
        std::fprintf(stderr, "usage: %s <installation> <folder> [-screen WxH] [-language fi|en]\n",
                     argv[0]);
        return 2;
    }
    // An offscreen screen of the size asked for, unless a display is given.
    QTemporaryDir configDir;
    if ((qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         qgetenv("QT_QPA_PLATFORM") == "offscreen") &&
        !useOffscreenScreen(size, configDir))
        return 2;
    int count = static_cast<int>(args.size());
    GameApplication application(count, args.data());
    return runTour(QString::fromLocal8Bit(args[1]), QString::fromLocal8Bit(args[2]));
}
