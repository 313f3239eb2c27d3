#include "ui/tmain1.h"

#include "ui/windowstyle.h"

#include "app/programfolder.h"
#include "ui/dialogplace.h"
#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/makeraddress.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/tcount1.h"
#include "ui/tsetup1.h"
#include "version.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <tuple>
#include <utility>

namespace {

// A points field of step 2 with its label on the right, both never shown: the pole-position and
// fastest-lap points travel through them.
std::pair<QSpinBox*, QLabel*> HiddenPointsField(QWidget* page, const char* fieldName,
                                                const char* labelName, int top,
                                                const QString& caption) {
    auto* field = Control<QSpinBox>(page, fieldName, QRect(215, top, 40, 29));
    field->setRange(PointsTable::MinPoints, PointsTable::MaxPoints);
    field->setValue(0);
    field->hide();
    auto* label = Control<QLabel>(page, labelName, Unplaced, caption);
    label->move(261, top + 3);
    label->adjustSize();
    label->hide();
    return {field, label};
}

} // namespace

Tmain1::Tmain1(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, WindowKind::Main, "Tmain1",
                QStringLiteral(u"Vexo's Calendora - Version " CALENDORA_VERSION), 537, 360);
    CentreOnScreen(this, size(), ScreenArea::Available);

    // The three step pages, on top of each other.
    const QRect pagePlace(0, 0, 537, 201);
    GroupBox2 = Control<QGroupBox>(
        this, "GroupBox2", pagePlace,
        QStringLiteral(u"Schritt 1 von 3: Mod, Fahrzeuge und Pacecar auswählen"));
    GroupBox5 = Control<QGroupBox>(this, "GroupBox5", pagePlace,
                                   QStringLiteral(u"Schritt 2 von 3: Punktesystem anpassen"));
    GroupBox5->hide();
    GroupBox6 = Control<QGroupBox>(this, "GroupBox6", pagePlace,
                                   QStringLiteral(u"Schritt 3 von 3: Strecken auswählen"));
    GroupBox6->hide();

    // Navigation and the buttons below the separator.
    BitBtn4 =
        Control<QPushButton>(this, "BitBtn4", QRect(8, 215, 153, 26), QStringLiteral(u"<< Zurück"));
    BitBtn4->setEnabled(false);
    BitBtn3 = Control<QPushButton>(this, "BitBtn3", QRect(376, 215, 153, 26),
                                   QStringLiteral(u"Weiter >>"));
    BitBtn1 = Control<QPushButton>(this, "BitBtn1", QRect(167, 215, 362, 26),
                                   QStringLiteral(u"Saison speichern"));
    BitBtn1->hide();

    Panel3 = Control<QFrame>(this, "Panel3", QRect(0, 254, 537, 3));
    Panel3->setFrameShape(QFrame::HLine);
    Panel3->setFrameShadow(QFrame::Sunken);

    BitBtn2 =
        Control<QPushButton>(this, "BitBtn2", QRect(8, 263, 153, 34), QStringLiteral(u"Optionen"));
    BitBtn2->setFont(DesignFont(13));
    BitBtn2->setIcon(QIcon(QStringLiteral(":/pictures/options.png")));
    BitBtn2->setIconSize(QSize(24, 24));
    BitBtn6 =
        Control<QPushButton>(this, "BitBtn6", QRect(8, 303, 153, 25), QStringLiteral(u"ReadMe"));
    BitBtn6->setFont(DesignFont(13));
    BitBtn5 =
        Control<QPushButton>(this, "BitBtn5", QRect(8, 334, 153, 25), QStringLiteral(u"Beenden"));
    BitBtn5->setFont(DesignFont(13));

    Image3 = Control<QLabel>(this, "Image3", QRect(176, 271, 361, 84));
    Image3->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png")));
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);

    // Step 1: mod, allowed vehicle classes, pace car.
    ComboBox1 = Control<QComboBox>(GroupBox2, "ComboBox1", QRect(8, 24, 346, 27));
    ComboBox1->setEditable(false);
    ComboBox1->setItemDelegate(new LineHeightDelegate(19, ComboBox1));

    GroupBox3 = Control<QGroupBox>(GroupBox2, "GroupBox3", QRect(8, 64, 345, 65),
                                   QStringLiteral(u"Erlaubte Fahrzeugklassen"));
    GroupBox3->setFont(DesignFont(13));
    Edit1 = Control<QLineEdit>(GroupBox3, "Edit1", QRect(8, 24, 298, 24));
    Button1 =
        Control<QPushButton>(GroupBox3, "Button1", QRect(312, 25, 25, 25), QStringLiteral(u"+"));

    Panel1 = Control<QFrame>(GroupBox2, "Panel1", QRect(360, 22, 169, 169));
    DrawFlatFrame(Panel1);
    Panel1->setAutoFillBackground(true);
    // The design's place is inside the panel's frame; at the panel's own 0,0 the logo would
    // cover the frame's top and left lines.
    Image1 = Control<QLabel>(Panel1, "Image1",
                             QRect(0, 0, 165, 165).translated(Panel1->contentsRect().topLeft()));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(false);

    GroupBox4 = Control<QGroupBox>(GroupBox2, "GroupBox4", QRect(8, 136, 345, 57),
                                   QStringLiteral(u"Pacecar auswählen"));
    GroupBox4->setFont(DesignFont(13));
    ComboBox2 = Control<QComboBox>(GroupBox4, "ComboBox2", QRect(8, 24, 329, 24));
    ComboBox2->setEditable(false);
    ComboBox2->setItemDelegate(new LineHeightDelegate(16, ComboBox2));

    // Step 2: the points system.
    ListView1 = Control<QTreeWidget>(GroupBox5, "ListView1", QRect(16, 24, 193, 163));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral(u"Platz"), QStringLiteral(u"Punkte")});
    ListView1->setColumnWidth(0, 85);
    ListView1->setColumnWidth(1, 85);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setStretchLastSection(false);

    Button2 = Control<QPushButton>(GroupBox5, "Button2", QRect(224, 103, 301, 23),
                                   QStringLiteral(u"Punktesystem laden"));
    Button2->setFont(DesignFont(13));
    Button3 = Control<QPushButton>(GroupBox5, "Button3", QRect(224, 132, 301, 23),
                                   QStringLiteral(u"Punktesystem editieren"));
    Button3->setFont(DesignFont(13));
    Button4 = Control<QPushButton>(GroupBox5, "Button4", QRect(224, 161, 301, 23),
                                   QStringLiteral(u"Punktesystem speichern"));
    Button4->setFont(DesignFont(13));

    std::tie(SpinEdit1, Label1) = HiddenPointsField(
        GroupBox5, "SpinEdit1", "Label1", 29, QStringLiteral(u"Punkt(e) für die Pole-Position"));
    std::tie(SpinEdit2, Label2) =
        HiddenPointsField(GroupBox5, "SpinEdit2", "Label2", 64,
                          QStringLiteral(u"Punkt(e) für die schnellste Rennrunde"));

    // Step 3: the track page.
    AdvOfficeTabSet1 = Control<QTabBar>(GroupBox6, "AdvOfficeTabSet1", QRect(3, 18, 311, 27));
    AdvOfficeTabSet1->addTab(QStringLiteral(u"Alle Strecken"));
    AdvOfficeTabSet1->addTab(QStringLiteral(u"Ausgewählte Strecken"));
    AdvOfficeTabSet1->setTabsClosable(false);
    AdvOfficeTabSet1->setCurrentIndex(0);

    Edit2 =
        Control<QLineEdit>(GroupBox6, "Edit2", QRect(320, 27, 214, 24), QStringLiteral(u"Filter"));
    Edit2->setFont(DesignFont(13));
    QPalette grey = Edit2->palette();
    grey.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    Edit2->setPalette(grey);
    Edit2->installEventFilter(this);

    GroupBox7 = Control<QGroupBox>(GroupBox6, "GroupBox7", QRect(8, 51, 526, 147));
    Label3 = Control<QLabel>(GroupBox7, "Label3", QRect(8, 126, 509, 18),
                             QStringLiteral(u"(rechtsklick für mehr Optionen)"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(DesignFont(11));
    Label3->installEventFilter(this);

    ListBox1 = Control<QListWidget>(GroupBox6, "ListBox1", QRect(16, 57, 509, 114));
    ListBox1->setFont(DesignFont(13));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new LineHeightDelegate(16, ListBox1));
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->raise();

    PopupMenu1 = Control<QMenu>(this, "PopupMenu1", Unplaced);
    Streckeauswhlen1 =
        MenuItem(PopupMenu1, "Streckeauswhlen1", QStringLiteral(u"Strecke auswählen"));
    Streckeabwhlen1 = MenuItem(PopupMenu1, "Streckeabwhlen1", QStringLiteral(u"Strecke abwählen"));
    N2 = Separator(PopupMenu1, "N2");
    Streckenachobenschieben1 = MenuItem(PopupMenu1, "Streckenachobenschieben1",
                                        QStringLiteral(u"Strecke nach oben schieben"));
    Streckenachobenschieben1->setEnabled(false);
    Streckenachuntenschieben1 = MenuItem(PopupMenu1, "Streckenachuntenschieben1",
                                         QStringLiteral(u"Strecke nach unten schieben"));
    Streckenachuntenschieben1->setEnabled(false);
    N4 = Separator(PopupMenu1, "N4");
    Alleauswhlen1 = MenuItem(PopupMenu1, "Alleauswhlen1", QStringLiteral(u"Alle auswählen"));
    Alleabwhlen1 = MenuItem(PopupMenu1, "Alleabwhlen1", QStringLiteral(u"Alle abwählen"));
    N1 = Separator(PopupMenu1, "N1");
    Streckenzuflligauswhlen1 = MenuItem(PopupMenu1, "Streckenzuflligauswhlen1",
                                        QStringLiteral(u"Strecken zufällig auswählen"));

    // The commands on the keyboard, while the track list has the focus; the menu shows the keys.
    const auto listKeys = [this](QAction* action, const QList<QKeySequence>& keys) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        ListBox1->addAction(action);
    };
    listKeys(Streckeauswhlen1, {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return),
                                QKeySequence(Qt::Key_Insert)});
    listKeys(Streckeabwhlen1, {QKeySequence(Qt::Key_Delete)});
    listKeys(Streckenachobenschieben1, {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    listKeys(Streckenachuntenschieben1, {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    listKeys(Alleauswhlen1, {QKeySequence(Qt::CTRL | Qt::Key_A)});
    ListBox1->installEventFilter(this);

    // Combo boxes change with the wheel only when focused: a wheel over the unfocused mod list
    // would change the mod and replace the hand-typed classes.
    WheelOnlyWhenFocused(ComboBox1);
    WheelOnlyWhenFocused(ComboBox2);

    // Tab goes through the shown page's controls in reading order, then the step buttons, then
    // the buttons at the bottom; hidden controls are skipped.
    const QList<QWidget*> tabOrder = {ComboBox1, Edit1,   Button1, ComboBox2,        ListView1,
                                      Button2,   Button3, Button4, AdvOfficeTabSet1, Edit2,
                                      ListBox1,  BitBtn4, BitBtn3, BitBtn1,          BitBtn2,
                                      BitBtn6,   BitBtn5};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    ComboBox1->setFocus(); // the window opens with the keyboard in the mod list

    // Every handler that an event runs goes through the general error guard.
    ConnectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmain1::BitBtn3Click);
    ConnectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmain1::BitBtn4Click);
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmain1::BitBtn1Click);
    ConnectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmain1::BitBtn2Click);
    ConnectGuarded(BitBtn6, &QPushButton::clicked, this, &Tmain1::BitBtn6Click);
    ConnectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmain1::BitBtn5Click);
    // Only a choice by the user runs the mod change; start-up and the options dialog run it
    // themselves after selecting a line.
    ConnectGuarded(ComboBox1, &QComboBox::activated, this, &Tmain1::ComboBox1Change);
    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tmain1::Button1Click);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &Tmain1::Button2Click);
    ConnectGuarded(Button3, &QPushButton::clicked, this, &Tmain1::Button3Click);
    ConnectGuarded(Button4, &QPushButton::clicked, this, &Tmain1::Button4Click);
    ConnectGuarded(AdvOfficeTabSet1, &QTabBar::currentChanged, this,
                   &Tmain1::AdvOfficeTabSet1Change);
    ConnectGuarded(Edit2, &QLineEdit::textChanged, this, &Tmain1::Edit2Change);
    // The click rule: a selection by mouse or keyboard, and a click on the selected line. The
    // handlers that refill or select lines themselves block these signals.
    ConnectGuarded(ListBox1, &QListWidget::itemSelectionChanged, this, &Tmain1::CheckListBox1Click);
    ConnectGuarded(ListBox1, &QListWidget::itemClicked, this, &Tmain1::CheckListBox1Click);
    ConnectGuarded(Streckeauswhlen1, &QAction::triggered, this, &Tmain1::Streckeauswhlen1Click);
    ConnectGuarded(Streckeabwhlen1, &QAction::triggered, this, &Tmain1::Streckeabwhlen1Click);
    ConnectGuarded(Streckenachobenschieben1, &QAction::triggered, this,
                   &Tmain1::Streckenachobenschieben1Click);
    ConnectGuarded(Streckenachuntenschieben1, &QAction::triggered, this,
                   &Tmain1::Streckenachuntenschieben1Click);
    ConnectGuarded(Alleauswhlen1, &QAction::triggered, this, &Tmain1::Alleauswhlen1Click);
    ConnectGuarded(Alleabwhlen1, &QAction::triggered, this, &Tmain1::Alleabwhlen1Click);
    ConnectGuarded(Streckenzuflligauswhlen1, &QAction::triggered, this,
                   &Tmain1::Streckenzuflligauswhlen1Click);
    SetUpSeasonOpening();
}

void Tmain1::ShowStepPage() {
    // The keyboard on the page that goes (the step buttons' mnemonics leave it there) moves to
    // the first control of the page that comes, in reading order.
    const QWidget* focus = focusWidget();
    const bool focusOnPage =
        focus && (GroupBox2->isAncestorOf(focus) || GroupBox5->isAncestorOf(focus) ||
                  GroupBox6->isAncestorOf(focus));
    GroupBox2->hide();
    GroupBox5->hide();
    GroupBox6->hide();
    QWidget* first = nullptr;
    switch (WizardStep) {
    case 0:
        GroupBox2->show();
        first = ComboBox1;
        break;
    case 1:
        GroupBox5->show();
        first = ListView1;
        break;
    case 2:
        GroupBox6->show();
        first = AdvOfficeTabSet1;
        break;
    default:
        break;
    }
    if (focusOnPage && first) {
        first->setFocus();
    }
}

void Tmain1::BitBtn3Click() {
    ++WizardStep;
    BitBtn4->setEnabled(WizardStep > 0);
    if (WizardStep == 2) {
        const bool keyboardHere = BitBtn3->hasFocus();
        BitBtn3->hide();
        BitBtn1->show();
        if (keyboardHere) {
            BitBtn1->setFocus(); // the button that takes the forward button's place
        }
    }
    ShowStepPage();
}

void Tmain1::BitBtn4Click() {
    --WizardStep;
    const bool keyboardOnSave = BitBtn1->hasFocus();
    BitBtn3->show();
    BitBtn1->hide();
    if (keyboardOnSave) {
        BitBtn3->setFocus();
    }
    if (WizardStep == 0) {
        BitBtn4->setEnabled(false);
    }
    ShowStepPage();
}

void Tmain1::BitBtn2Click() {
    // The dialog's own OK applies the settings and reloads the catalogues.
    windows_->Setup1->exec();
}

void Tmain1::BitBtn6Click() {
    Prompts().ShellOpen(QStringFromAnsi(ReadmePath(State.AppDir)),
                        QStringFromAnsi(State.RFactorPath));
}

void Tmain1::BitBtn5Click() {
    close();
}

void Tmain1::Image3Click() {
    Prompts().ShellOpen(QStringFromAnsi(State.AppDir + MakerWebAddress), QString());
}

bool Tmain1::CountDialogUp() const {
    return windows_ && windows_->Count1 && windows_->Count1->isVisible();
}

void Tmain1::BringCountDialogBack() {
    if (CountDialogUp()) {
        windows_->Count1->raise();
        windows_->Count1->activateWindow();
    }
}

bool Tmain1::event(QEvent* event) {
    // While the count dialog is up the window takes no input; when the window manager hands it
    // the keyboard anyway (a click on it), the dialog takes it back once the activation is over.
    if (event->type() == QEvent::WindowActivate && CountDialogUp()) {
        QTimer::singleShot(0, this, [this] { BringCountDialogBack(); });
    }
    return QWidget::event(event);
}

void Tmain1::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(this, event)) {
        QWidget::keyPressEvent(event);
    }
}

void Tmain1::ShowTrackMenuAtSelection() {
    QPoint at(0, 0);
    const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) {
        ListBox1->scrollTo(selected.front());
        at = ListBox1->visualRect(selected.front()).bottomLeft();
    }
    PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at));
    // Opened from the keyboard, the menu starts on its first command that can run, so that
    // Enter runs it at once; without an active item Enter would only mark the first one.
    for (QAction* item : PopupMenu1->actions()) {
        if (item->isEnabled() && item->isVisible() && !item->isSeparator()) {
            PopupMenu1->setActiveAction(item);
            break;
        }
    }
}

void Tmain1::closeEvent(QCloseEvent* event) {
    if (CountDialogUp()) {
        // A close request while the count dialog is up is refused; the dialog is brought back.
        event->ignore();
        BringCountDialogBack();
        return;
    }
    State.AllTracks.clear();
    State.ChosenTracks.clear();
    event->accept();
}

bool Tmain1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Filters see input before a disabled widget drops it: while the window is disabled (the
    // count dialog is up) neither the banner nor the track list may act on it.
    if (watched->isWidgetType() && !static_cast<QWidget*>(watched)->isEnabled()) {
        return QWidget::eventFilter(watched, event);
    }
    if (watched == ListBox1) {
        // The menu from the keyboard (the Menu key, Shift+F10) opens at the selected line.
        const bool menuKey = type == QEvent::KeyPress && [](const QKeyEvent* key) {
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            return (key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
                   (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
        }(static_cast<QKeyEvent*>(event));
        const bool keyboardMenu =
            type == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        if (menuKey || keyboardMenu) {
            if (!PopupMenu1->isVisible()) {
                ShowTrackMenuAtSelection();
            }
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == Image3 || watched == Edit2) {
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const bool inside = static_cast<QWidget*>(watched)->rect().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint());
            if (watched == Image3 && inside) {
                Guarded([this] { Image3Click(); });
                return true;
            }
            if (watched == Edit2) {
                // Let the box finish the click first, then select its whole text.
                static_cast<QLineEdit*>(watched)->event(event);
                Guarded([this] { Edit2Click(); });
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    const bool onList = ListBox1 != nullptr && watched == ListBox1->viewport();
    if (onList && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        bool taken = true; // a drag whose handling failed is not handed on to the list as well
        Guarded([&] { taken = DragOnTrackList(event); });
        if (taken) {
            return true;
        }
    }
    if (onList || watched == Label3) {
        if (type == QEvent::ContextMenu) {
            PopupMenu1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        // A right click opens the menu but does not select the line under the mouse.
        if (onList &&
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
