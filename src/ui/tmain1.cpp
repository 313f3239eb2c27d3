#include "ui/tmain1.h"

#include "ui/windowstyle.h"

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
#include <QGuiApplication>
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
#include <QScreen>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The design's font sizes, as the window draws them.
constexpr DesignFont kFont16 = DesignFont::Normal;
constexpr DesignFont kFont13 = DesignFont::Small;
constexpr DesignFont kFont11 = DesignFont::Tiny;

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width, int height) {
    auto* button = Named(new QPushButton(U(caption), parent), name);
    button->setGeometry(left, top, width, height);
    return button;
}

QGroupBox* Page(QWidget* parent, const char* name, const char* caption) {
    auto* page = Named(new QGroupBox(U(caption), parent), name);
    page->setGeometry(0, 0, 537, 201);
    return page;
}

QAction* MenuItem(QMenu* menu, const char* name, const char* caption) {
    auto* action = Named(menu->addAction(U(caption)), name);
    return action;
}

QAction* Separator(QMenu* menu, const char* name) {
    return Named(menu->addSeparator(), name);
}

} // namespace

Tmain1::Tmain1(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, WindowKind::Main, "Tmain1",
                QStringLiteral("Vexo's Calendora - Version " CALENDORA_VERSION), 537, 360);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // The three step pages, on top of each other.
    GroupBox2 = Page(this, "GroupBox2", "Schritt 1 von 3: Mod, Fahrzeuge und Pacecar auswählen");
    GroupBox5 = Page(this, "GroupBox5", "Schritt 2 von 3: Punktesystem anpassen");
    GroupBox5->hide();
    GroupBox6 = Page(this, "GroupBox6", "Schritt 3 von 3: Strecken auswählen");
    GroupBox6->hide();

    // Navigation and the buttons below the separator.
    BitBtn4 = Button(this, "BitBtn4", "<< Zurück", 8, 215, 153, 26);
    BitBtn4->setEnabled(false);
    BitBtn3 = Button(this, "BitBtn3", "Weiter >>", 376, 215, 153, 26);
    BitBtn1 = Button(this, "BitBtn1", "Saison speichern", 167, 215, 362, 26);
    BitBtn1->hide();

    Panel3 = Named(new QFrame(this), "Panel3");
    Panel3->setGeometry(0, 254, 537, 3);
    Panel3->setFrameShape(QFrame::HLine);
    Panel3->setFrameShadow(QFrame::Sunken);

    BitBtn2 = Button(this, "BitBtn2", "Optionen", 8, 263, 153, 34);
    BitBtn2->setFont(Tahoma(kFont13));
    BitBtn2->setIcon(QIcon(QStringLiteral(":/pictures/options.png")));
    BitBtn2->setIconSize(QSize(24, 24));
    BitBtn6 = Button(this, "BitBtn6", "ReadMe", 8, 303, 153, 25);
    BitBtn6->setFont(Tahoma(kFont13));
    BitBtn5 = Button(this, "BitBtn5", "Beenden", 8, 334, 153, 25);
    BitBtn5->setFont(Tahoma(kFont13));

    Image3 = Named(new QLabel(this), "Image3");
    Image3->setGeometry(176, 271, 361, 84);
    Image3->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png")));
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);

    // Step 1: mod, allowed vehicle classes, pace car.
    ComboBox1 = Named(new QComboBox(GroupBox2), "ComboBox1");
    ComboBox1->setGeometry(8, 24, 346, 27);
    ComboBox1->setEditable(false);
    ComboBox1->setItemDelegate(new LineHeightDelegate(19, ComboBox1));

    GroupBox3 = Named(new QGroupBox(U("Erlaubte Fahrzeugklassen"), GroupBox2), "GroupBox3");
    GroupBox3->setGeometry(8, 64, 345, 65);
    GroupBox3->setFont(Tahoma(kFont13));
    Edit1 = Named(new QLineEdit(GroupBox3), "Edit1");
    Edit1->setGeometry(8, 24, 298, 24);
    Button1 = Button(GroupBox3, "Button1", "+", 312, 25, 25, 25);

    Panel1 = Named(new QFrame(GroupBox2), "Panel1");
    Panel1->setGeometry(360, 22, 169, 169);
    DrawFlatFrame(Panel1);
    Panel1->setAutoFillBackground(true);
    Image1 = Named(new QLabel(Panel1), "Image1");
    // The design's place is inside the panel's frame; at the panel's own 0,0 the logo would
    // cover the frame's top and left lines.
    Image1->setGeometry(QRect(0, 0, 165, 165).translated(Panel1->contentsRect().topLeft()));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(false);

    GroupBox4 = Named(new QGroupBox(U("Pacecar auswählen"), GroupBox2), "GroupBox4");
    GroupBox4->setGeometry(8, 136, 345, 57);
    GroupBox4->setFont(Tahoma(kFont13));
    ComboBox2 = Named(new QComboBox(GroupBox4), "ComboBox2");
    ComboBox2->setGeometry(8, 24, 329, 24);
    ComboBox2->setEditable(false);
    ComboBox2->setItemDelegate(new LineHeightDelegate(16, ComboBox2));

    // Step 2: the points system.
    ListView1 = Named(new QTreeWidget(GroupBox5), "ListView1");
    ListView1->setGeometry(16, 24, 193, 163);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({U("Platz"), U("Punkte")});
    ListView1->setColumnWidth(0, 85);
    ListView1->setColumnWidth(1, 85);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setStretchLastSection(false);

    Button2 = Button(GroupBox5, "Button2", "Punktesystem laden", 224, 103, 301, 23);
    Button2->setFont(Tahoma(kFont13));
    Button3 = Button(GroupBox5, "Button3", "Punktesystem editieren", 224, 132, 301, 23);
    Button3->setFont(Tahoma(kFont13));
    Button4 = Button(GroupBox5, "Button4", "Punktesystem speichern", 224, 161, 301, 23);
    Button4->setFont(Tahoma(kFont13));

    SpinEdit1 = Named(new QSpinBox(GroupBox5), "SpinEdit1");
    SpinEdit1->setGeometry(215, 29, 40, 29);
    SpinEdit1->setRange(PointsTable::MinPoints, PointsTable::MaxPoints);
    SpinEdit1->setValue(0);
    SpinEdit1->hide();
    Label1 = Named(new QLabel(U("Punkt(e) für die Pole-Position"), GroupBox5), "Label1");
    Label1->move(261, 32);
    Label1->adjustSize();
    Label1->hide();
    SpinEdit2 = Named(new QSpinBox(GroupBox5), "SpinEdit2");
    SpinEdit2->setGeometry(215, 64, 40, 29);
    SpinEdit2->setRange(PointsTable::MinPoints, PointsTable::MaxPoints);
    SpinEdit2->setValue(0);
    SpinEdit2->hide();
    Label2 = Named(new QLabel(U("Punkt(e) für die schnellste Rennrunde"), GroupBox5), "Label2");
    Label2->move(261, 67);
    Label2->adjustSize();
    Label2->hide();

    // Step 3: the track page.
    AdvOfficeTabSet1 = Named(new QTabBar(GroupBox6), "AdvOfficeTabSet1");
    AdvOfficeTabSet1->setGeometry(3, 18, 311, 27);
    AdvOfficeTabSet1->addTab(U("Alle Strecken"));
    AdvOfficeTabSet1->addTab(U("Ausgewählte Strecken"));
    AdvOfficeTabSet1->setTabsClosable(false);
    AdvOfficeTabSet1->setCurrentIndex(0);

    Edit2 = Named(new QLineEdit(U("Filter"), GroupBox6), "Edit2");
    Edit2->setGeometry(320, 27, 214, 24);
    Edit2->setFont(Tahoma(kFont13));
    QPalette grey = Edit2->palette();
    grey.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    Edit2->setPalette(grey);
    Edit2->installEventFilter(this);

    GroupBox7 = Named(new QGroupBox(GroupBox6), "GroupBox7");
    GroupBox7->setGeometry(8, 51, 526, 147);
    Label3 = Named(new QLabel(U("(rechtsklick für mehr Optionen)"), GroupBox7), "Label3");
    Label3->setGeometry(8, 126, 509, 18);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(Tahoma(kFont11));
    Label3->installEventFilter(this);

    ListBox1 = Named(new QListWidget(GroupBox6), "ListBox1");
    ListBox1->setGeometry(16, 57, 509, 114);
    ListBox1->setFont(Tahoma(kFont13));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new LineHeightDelegate(16, ListBox1));
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->raise();

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Streckeauswhlen1 = MenuItem(PopupMenu1, "Streckeauswhlen1", "Strecke auswählen");
    Streckeabwhlen1 = MenuItem(PopupMenu1, "Streckeabwhlen1", "Strecke abwählen");
    N2 = Separator(PopupMenu1, "N2");
    Streckenachobenschieben1 =
        MenuItem(PopupMenu1, "Streckenachobenschieben1", "Strecke nach oben schieben");
    Streckenachobenschieben1->setEnabled(false);
    Streckenachuntenschieben1 =
        MenuItem(PopupMenu1, "Streckenachuntenschieben1", "Strecke nach unten schieben");
    Streckenachuntenschieben1->setEnabled(false);
    N4 = Separator(PopupMenu1, "N4");
    Alleauswhlen1 = MenuItem(PopupMenu1, "Alleauswhlen1", "Alle auswählen");
    Alleabwhlen1 = MenuItem(PopupMenu1, "Alleabwhlen1", "Alle abwählen");
    N1 = Separator(PopupMenu1, "N1");
    Streckenzuflligauswhlen1 =
        MenuItem(PopupMenu1, "Streckenzuflligauswhlen1", "Strecken zufällig auswählen");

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
    const auto guard = [this](void (Tmain1::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(BitBtn3, &QPushButton::clicked, this, guard(&Tmain1::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, guard(&Tmain1::BitBtn4Click));
    connect(BitBtn1, &QPushButton::clicked, this, guard(&Tmain1::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guard(&Tmain1::BitBtn2Click));
    connect(BitBtn6, &QPushButton::clicked, this, guard(&Tmain1::BitBtn6Click));
    connect(BitBtn5, &QPushButton::clicked, this, guard(&Tmain1::BitBtn5Click));
    // Only a choice by the user runs the mod change; start-up and the options dialog run it
    // themselves after selecting a line.
    connect(ComboBox1, &QComboBox::activated, this, guard(&Tmain1::ComboBox1Change));
    connect(Button1, &QPushButton::clicked, this, guard(&Tmain1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guard(&Tmain1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, guard(&Tmain1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, guard(&Tmain1::Button4Click));
    connect(AdvOfficeTabSet1, &QTabBar::currentChanged, this,
            guard(&Tmain1::AdvOfficeTabSet1Change));
    connect(Edit2, &QLineEdit::textChanged, this, guard(&Tmain1::Edit2Change));
    // The click rule: a selection by mouse or keyboard, and a click on the selected line. The
    // handlers that refill or select lines themselves block these signals.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, guard(&Tmain1::CheckListBox1Click));
    connect(ListBox1, &QListWidget::itemClicked, this, guard(&Tmain1::CheckListBox1Click));
    connect(Streckeauswhlen1, &QAction::triggered, this, guard(&Tmain1::Streckeauswhlen1Click));
    connect(Streckeabwhlen1, &QAction::triggered, this, guard(&Tmain1::Streckeabwhlen1Click));
    connect(Streckenachobenschieben1, &QAction::triggered, this,
            guard(&Tmain1::Streckenachobenschieben1Click));
    connect(Streckenachuntenschieben1, &QAction::triggered, this,
            guard(&Tmain1::Streckenachuntenschieben1Click));
    connect(Alleauswhlen1, &QAction::triggered, this, guard(&Tmain1::Alleauswhlen1Click));
    connect(Alleabwhlen1, &QAction::triggered, this, guard(&Tmain1::Alleabwhlen1Click));
    connect(Streckenzuflligauswhlen1, &QAction::triggered, this,
            guard(&Tmain1::Streckenzuflligauswhlen1Click));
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
    Ui().ShellOpen(Q(State.AppDir + "Vexo Calendora - readme.htm"), Q(State.RFactorPath));
}

void Tmain1::BitBtn5Click() {
    close();
}

void Tmain1::Image3Click() {
    Ui().ShellOpen(Q(State.AppDir + MakerWebAddress), QString());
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
    if (onList && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
        DragOnTrackList(event)) {
        return true;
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
