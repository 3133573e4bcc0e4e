/*
 * Turns the controls of the model into Qt widgets, one view class for a kind or a family of kinds,
 * with make_view choosing among them. The model's state flows into a widget through sync_kind,
 * mostly with the widget's signals blocked so that the copy is not taken for the user's doing. A
 * click or a choice flows back through the window's dispatch, and many views then sync again,
 * because the model may have decided otherwise than Qt already shows. One-line boxes share the
 * caret and limit helpers at the top, and both grids share the column fitting of FittingTable.
 */
#include "gui/control_view.h"

#include "gui/button_glyphs.h"
#include "gui/form_window.h"
#include "gui/grid_model.h"
#include "gui/palette.h"
#include "platform/forms/forms.h"
#include "platform/forms/string_grid.h"
#include "gui/report/report_output.h"
#include "gui/report/report_view.h"
#include "platform/report/viewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

namespace gui {

namespace {

using forms::Property;

// Without AlignAbsolute Qt swaps left and right in a right to left widget, so Left under plain
// RightToLeft shows on the right. With the flag, Left stays on the left.
Qt::Alignment to_qalign(forms::Alignment a, forms::BidiMode mode)
{
    Qt::Alignment h = a == forms::Alignment::Right ? Qt::AlignRight
                      : a == forms::Alignment::Center ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    // Right to left mirrors the alignment, as the platform does; NoAlign keeps it as set.
    if (mode == forms::BidiMode::RightToLeftNoAlign || mode == forms::BidiMode::LeftToRight) h |= Qt::AlignAbsolute;
    return h | Qt::AlignVCenter;
}

// UTF-16 offset of a position counted in characters, as the model counts them.
int utf16_offset(const QString& text, int characters)
{
    // A character outside the basic plane takes two UTF-16 units. In "a", such a character, "b",
    // position 2 gives offset 3. A position past the end stops at the text's size.
    int offset = 0;
    for (int n = 0; n < characters && offset < text.size(); ++n)
        offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
    return offset;
}

// The inverse of utf16_offset, for the positions Qt reports. An offset that falls inside a
// surrogate pair counts the whole character.
int character_count(const QString& text, int utf16)
{
    int n = 0;
    for (int i = 0; i < utf16 && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return n;
}

// The model's caret, or its selection, in a one-line box showing `shown`.
void show_selection(QLineEdit& line, const QString& shown, const forms::Edit& edit)
{
    // Both ends are converted from the start of the text, since the selected part may hold
    // surrogate pairs of its own.
    const int start = utf16_offset(shown, edit.sel_start());
    const int end = utf16_offset(shown, edit.sel_start() + edit.sel_length());
    if (end > start) line.setSelection(start, end - start);
    else line.setCursorPosition(start);
}

// What the widget would let its own inserts add, should one still reach it: the model's
// limit, or every position of its mask. Never less than the text shown, which the widget
// would cut: a longer text the program set stays whole, and takes no more.
void limit_line(QLineEdit& line, const QString& shown, const forms::Edit& edit)
{
    constexpr int unlimited = 32767;   // the widget's own default
    // Plain edits and combo boxes come here too, and for them the cast gives null.
    const auto* masked = dynamic_cast<const forms::MaskEdit*>(&edit);
    const bool fixed_positions = masked && !masked->edit_mask().empty();
    // A max_length of 0 or less means no limit. A masked box starts from 0 and gets the size of
    // its shown text from the next line.
    int limit = fixed_positions ? 0 : edit.max_length() > 0 ? edit.max_length() : unlimited;
    // With a max_length of 5 and a shown text of 8 units the limit becomes 8, so that the widget
    // cuts nothing.
    limit = std::max<int>(limit, static_cast<int>(shown.size()));
    if (line.maxLength() != limit) line.setMaxLength(limit);
}

// The mouse moved the caret or the selection of a one-line box. Qt also moves them on its own
// when the box gains or loses the focus; the model keeps its own then (a box entered by the
// program keeps its text selected, so typing replaces it).
void caret_moved(QLineEdit& line, forms::Edit& edit, FormWindow& window)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) return;
    const QString shown = line.text();
    // selectionStart gives -1 when nothing is selected, so the cursor stands in for it.
    const int start = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    const int length = line.hasSelectedText() ? line.selectedText().size() : 0;
    const int s = character_count(shown, start);
    // The length is the difference of two counted ends: one selected character outside the basic
    // plane has length 2 in Qt and 1 in the model.
    const int l = character_count(shown, start + length) - s;
    // One drag can raise both signals that tie_line connects. The second then finds the model
    // already up to date and dispatches nothing.
    if (s == edit.sel_start() && l == edit.sel_length()) return;
    window.dispatch([&] {
        edit.set_sel_start(s);
        edit.set_sel_length(l);
    });
}

// A one-line widget edits nothing by itself: keys, composed text and a middle click's paste
// reach the model through the window, a drop is refused, and whatever else would change the
// widget's text is taken back to the model's. The mouse's caret and selection are the model's.
void tie_line(QLineEdit& line, forms::Edit& edit, ControlView& view, FormWindow& window)
{
    line.setAcceptDrops(false);
    // textEdited reports edits made in the widget and not setText, so the sync that puts the
    // model's text back does not call itself again.
    QObject::connect(&line, &QLineEdit::textEdited, &line, [&view] { view.sync(Property::Text); });
    // The captures refer to the objects themselves, so the model and the window must outlive the
    // box. The box as context ends the connection when it goes.
    QObject::connect(&line, &QLineEdit::selectionChanged, &line, [&] { caret_moved(line, edit, window); });
    QObject::connect(&line, &QLineEdit::cursorPositionChanged, &line,
                     [&](int, int) { caret_moved(line, edit, window); });
}

class LabelView final : public ControlView {
public:
    LabelView(FormWindow& w, forms::Label& c, QWidget* parent) : ControlView(w, c, new QLabel(parent)), m_label(c)
    {
        label()->setWordWrap(false);
    }
    // The base class keeps a plain QWidget. The cast holds because the constructor made a QLabel,
    // and the other views rely on their constructors in the same way.
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

protected:
    void sync_kind(Property) override
    {
        label()->setText(qstr(m_label.caption()));
        label()->setAlignment(to_qalign(m_label.alignment(), m_label.bidi_mode()));
        // Only an opaque label with a colour of its own paints a background; otherwise its parent
        // shows through.
        label()->setAutoFillBackground(!m_label.transparent() && !forms::is_system_color(m_label.color()));
    }

private:
    forms::Label& m_label;
};

// Edits and mask edits: the box shows display_text(); typing reaches it through the
// window's key routing, so the widget never edits on its own.
class EditView final : public ControlView {
public:
    EditView(FormWindow& w, forms::Edit& c, QWidget* parent) : ControlView(w, c, new QLineEdit(parent)), m_edit(c)
    {
        tie_line(*line(), m_edit, *this, w);
    }
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }

protected:
    void sync_kind(Property) override
    {
        // Without the block, the text and caret set below would come back through caret_moved
        // while a mouse button is down, and overwrite the model's selection.
        QSignalBlocker block(line());
        const QString shown = qstr(m_edit.display_text());
        // The limit goes first, because setText cuts a text that is longer than the widget's
        // present limit.
        limit_line(*line(), shown, m_edit);
        if (line()->text() != shown) line()->setText(shown);
        line()->setReadOnly(m_edit.read_only());
        line()->setAlignment(to_qalign(m_edit.alignment(), m_edit.bidi_mode()));
        // Comes after setText, which moves the cursor to the end and drops the selection.
        show_selection(*line(), shown, m_edit);
    }

private:
    forms::Edit& m_edit;
};

// A multi-line box. The model separates lines with "\r\n" and the widget with "\n", so both the
// text and the caret positions are converted on their way to the widget.
class MemoView final : public ControlView {
public:
    MemoView(FormWindow& w, forms::Memo& c, QWidget* parent)
        : ControlView(w, c, new QPlainTextEdit(parent)), m_memo(c)
    {
        text_box()->setAcceptDrops(false);
        // Tab moves on to the next control instead of going into the text.
        text_box()->setTabChangesFocus(true);
    }
    QPlainTextEdit* text_box() const { return static_cast<QPlainTextEdit*>(widget()); }

protected:
    void sync_kind(Property) override
    {
        QSignalBlocker block(text_box());
        QString shown = qstr(m_memo.display_text());
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // toPlainText gives "\n" between lines, so the comparison needs the converted text. An
        // equal text is left alone, since setPlainText would throw away the cursor and the scroll
        // position.
        if (text_box()->toPlainText() != shown) text_box()->setPlainText(shown);
        text_box()->setReadOnly(m_memo.read_only());
        text_box()->setLineWrapMode(m_memo.word_wrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // As the single-line box: the control's alignment, and its reading direction for
        // every line, so that a line that starts with figures or Latin letters still runs
        // right to left.
        QTextOption option = text_box()->document()->defaultTextOption();
        // RightToLeftNoAlign counts as right to left here, as it does in sync_common; it differs
        // in the alignment alone.
        const Qt::LayoutDirection direction =
            m_memo.bidi_mode() == forms::BidiMode::LeftToRight ? Qt::LeftToRight : Qt::RightToLeft;
        // The document takes its alignment as it is drawn, not as read from the box's side.
        const Qt::Alignment align = QStyle::visualAlignment(
            direction, to_qalign(m_memo.alignment(), m_memo.bidi_mode()) & Qt::AlignHorizontal_Mask);
        // Left in a plain right to left memo has become the right side by now. A new default
        // option makes the document lay itself out again, so it is set just for a real difference.
        if (option.alignment() != align || option.textDirection() != direction) {
            option.setAlignment(align);
            option.setTextDirection(direction);
            text_box()->document()->setDefaultTextOption(option);
        }
        // The model counts "\r\n" as two characters; the box shows one line break.
        auto offset = [&](int characters) {
            // In "ab\r\ncd" the model's position 4, before the c, becomes 3: the first four
            // characters are cut out, their break shrinks to one character, and what remains is
            // counted.
            QString before = qstr(m_memo.display_text());
            before = before.left(utf16_offset(before, characters));
            before.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return std::min<int>(before.size(), shown.size());
        };
        QTextCursor cursor = text_box()->textCursor();
        // The first setPosition places the anchor and the caret together. The second, with
        // KeepAnchor, moves the caret alone and so spans the selection.
        cursor.setPosition(offset(m_memo.sel_start()));
        if (m_memo.sel_length() > 0)
            cursor.setPosition(offset(m_memo.sel_start() + m_memo.sel_length()), QTextCursor::KeepAnchor);
        // textCursor returned a copy, so the new position takes effect when it is set back.
        text_box()->setTextCursor(cursor);
    }

private:
    forms::Memo& m_memo;
};

// A combo box whose list opens and closes through the model.
class ModelCombo final : public QComboBox {
public:
    ModelCombo(QWidget* parent, forms::ComboBox& model, FormWindow& window)
        : QComboBox(parent), m_model(model), m_window(window)
    {
    }
    void showPopup() override
    {
        // Inside set_popup the call is the model's own wish, so it goes straight to Qt and is not
        // reported back.
        if (m_syncing) return QComboBox::showPopup();
        // The user's request does not open the list here. It opens when ComboView syncs
        // DroppedDown and finds the model dropped down.
        m_window.dispatch([&] { m_model.drop_down(); });
    }
    void hidePopup() override
    {
        if (m_syncing) return QComboBox::hidePopup();
        // The list closes at once and the model hears of it afterwards. If that leads to a sync of
        // DroppedDown, set_popup finds the list hidden and leaves it alone.
        QComboBox::hidePopup();
        m_window.dispatch([&] { m_model.close_up(); });
    }
    void set_popup(bool open)
    {
        // The flag tells showPopup and hidePopup that the change comes from the model. A list
        // already in the state asked for is not touched.
        m_syncing = true;
        if (open && !view()->isVisible()) QComboBox::showPopup();
        if (!open && view()->isVisible()) QComboBox::hidePopup();
        m_syncing = false;
    }

private:
    forms::ComboBox& m_model;
    FormWindow& m_window;
    bool m_syncing = false;
};

// The DropDown style gives an editable box whose line is tied to the model like a plain edit. With
// any other style the box has no line and the user picks from the list.
class ComboView final : public ControlView {
public:
    ComboView(FormWindow& w, forms::ComboBox& c, QWidget* parent)
        : ControlView(w, c, new ModelCombo(parent, c, w)), m_combo(c)
    {
        // activated reports a pick by the user, even of the item already current, and stays silent
        // when the program sets the index. The sync afterwards shows the model's item, which need
        // not be the one picked.
        QObject::connect(combo(), qOverload<int>(&QComboBox::activated), combo(), [this](int index) {
            window().dispatch([&] { m_combo.choose(index); });
            sync(Property::ItemIndex);
        });
    }
    ModelCombo* combo() const { return static_cast<ModelCombo*>(widget()); }
    QWidget* focus_widget() const override
    {
        // In an editable box the line holds the keyboard focus. It comes and goes with the style,
        // so it is looked up at each call.
        return combo()->isEditable() ? static_cast<QWidget*>(combo()->lineEdit()) : combo();
    }
    bool clicks_by_mouse() const override { return false; }

protected:
    void sync_kind(Property property) override
    {
        QSignalBlocker block(combo());
        const bool editable = m_combo.style() == forms::ComboStyle::DropDown;
        // setEditable(true) makes a new line edit, which needs its menu policy, event filter and
        // ties afresh. Testing for a change keeps one line from being connected twice.
        if (combo()->isEditable() != editable) {
            combo()->setEditable(editable);
            if (editable) {
                combo()->lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
                combo()->lineEdit()->installEventFilter(&window());
                tie_line(*combo()->lineEdit(), m_combo, *this, window());
            }
        }
        QStringList items;
        for (const auto& item : m_combo.items().items()) items << qstr(item);
        QStringList current;
        // The widget's items are read back and compared, so that a sync for another property, such
        // as the caret, does not empty and refill the list.
        for (int i = 0; i < combo()->count(); ++i) current << combo()->itemText(i);
        if (current != items) {
            combo()->clear();
            combo()->addItems(items);
        }
        // An index of -1 leaves no item current. In an editable box this can also write the item's
        // text into the line, so the model's own text is set after it.
        combo()->setCurrentIndex(m_combo.item_index());
        if (editable) {
            // The line sends signals of its own, which the block on the combo box does not cover.
            QSignalBlocker block_line(combo()->lineEdit());
            const QString shown = qstr(m_combo.display_text());
            limit_line(*combo()->lineEdit(), shown, m_combo);
            if (combo()->lineEdit()->text() != shown) combo()->lineEdit()->setText(shown);
            combo()->lineEdit()->setReadOnly(m_combo.read_only());
            show_selection(*combo()->lineEdit(), shown, m_combo);
        }
        // Comes last, so that the list opens with its items and current row already in place. A
        // sync for another property leaves it open or closed as it is.
        if (property == Property::DroppedDown) combo()->set_popup(m_combo.dropped_down());
    }

private:
    forms::ComboBox& m_combo;
};

// Serves check boxes and radio buttons alike: both widgets are QAbstractButtons, and both models
// offer caption, checked and user_click.
template <class Model, class Widget>
class CheckableView final : public ControlView {
public:
    CheckableView(FormWindow& w, Model& c, QWidget* parent) : ControlView(w, c, new Widget(parent)), m_model(c)
    {
        // Qt would switch off the other radio buttons under the same parent by itself. Here which
        // of them is on follows from each model's checked value.
        box()->setAutoExclusive(false);
        // The model decides what a click does; the widget shows what it decided.
        QObject::connect(box(), &QAbstractButton::clicked, box(), [this] {
            // Qt has already flipped the widget when clicked arrives. The sync after the dispatch
            // sets it back if the model did not follow.
            window().dispatch([&] { m_model.user_click(); });
            sync(Property::Checked);
        });
    }
    Widget* box() const { return static_cast<Widget*>(widget()); }
    bool clicks_by_mouse() const override { return false; }

protected:
    void sync_kind(Property) override
    {
        QSignalBlocker block(box());
        box()->setText(qstr(m_model.caption()));
        box()->setChecked(m_model.checked());
    }

private:
    Model& m_model;
};

class ButtonView final : public ControlView {
public:
    ButtonView(FormWindow& w, forms::Button& c, QWidget* parent)
        : ControlView(w, c, new QPushButton(parent)), m_button(c)
    {
        // In a dialog, Qt lets a focused auto-default button answer Enter. With this off, the
        // default button is the one the model names, set in sync_kind.
        button()->setAutoDefault(false);
        QObject::connect(button(), &QPushButton::clicked, button(), [this] {
            window().dispatch([&] { m_button.user_click(); });
        });
    }
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
    bool clicks_by_mouse() const override { return false; }

protected:
    void sync_kind(Property) override
    {
        // A picture button says what it does: its glyph, or else its hint in words.
        const QIcon icon = m_button.glyph().empty()
                               ? QIcon()
                               : glyph_icon(m_button.glyph(), button()->palette().color(QPalette::ButtonText),
                                            button()->layoutDirection() == Qt::RightToLeft);
        // The icon is drawn in the button's present text colour and direction, which sync_common
        // has set just before. A null icon removes an earlier picture.
        button()->setIcon(icon);
        button()->setIconSize(QSize(20, 20));
        // Pictured means a glyph without a caption. If glyph_icon does not know the glyph's name,
        // the icon is null and the hint becomes the text; a caption is shown beside the icon.
        const bool pictured = !m_button.glyph().empty() && m_button.caption().empty();
        button()->setText(qstr(pictured && icon.isNull() ? m_button.hint() : m_button.caption()));
        button()->setDefault(m_button.default_());
    }

private:
    forms::Button& m_button;
};

class PanelView final : public ControlView {
public:
    PanelView(FormWindow& w, forms::Panel& c, QWidget* parent) : ControlView(w, c, new QFrame(parent)), m_panel(c)
    {
        m_caption = new QLabel(frame());
        m_caption->setAlignment(Qt::AlignCenter);
        // The label covers the whole frame, so the mouse has to pass through it to reach the
        // panel.
        m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps the caption behind the child controls placed on the panel.
        m_caption->lower();
        frame()->setAutoFillBackground(true);
    }
    QFrame* frame() const { return static_cast<QFrame*>(widget()); }
    QWidget* client() const override { return frame(); }

protected:
    void sync_kind(Property) override
    {
        switch (m_panel.bevel_outer()) {
        case forms::BevelKind::None: frame()->setFrameStyle(QFrame::NoFrame); break;
        case forms::BevelKind::Lowered: frame()->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
        case forms::BevelKind::Raised: frame()->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        }
        m_caption->setText(qstr(m_panel.caption()));
        // No layout holds the label, so each sync stretches it over the frame's present size.
        m_caption->setGeometry(frame()->rect());
    }

private:
    forms::Panel& m_panel;
    QLabel* m_caption;
};

class GroupBoxView final : public ControlView {
public:
    GroupBoxView(FormWindow& w, forms::GroupBox& c, QWidget* parent)
        : ControlView(w, c, new QGroupBox(parent)), m_group(c)
    {
    }
    QGroupBox* group() const { return static_cast<QGroupBox*>(widget()); }
    QWidget* client() const override { return group(); }

protected:
    void sync_kind(Property) override { group()->setTitle(qstr(m_group.caption())); }

private:
    forms::GroupBox& m_group;
};

class PageControlView final : public ControlView {
public:
    PageControlView(FormWindow& w, forms::PageControl& c, QWidget* parent)
        : ControlView(w, c, new QTabWidget(parent)), m_pages(c)
    {
        // A tab the user picks goes to the model, which may refuse it.
        QObject::connect(tabs()->tabBar(), &QTabBar::tabBarClicked, tabs(), [this](int index) {
            auto pages = m_pages.pages();
            // Qt gives -1 for a click beside the tabs, and there is no page to choose then.
            if (index < 0 || index >= static_cast<int>(pages.size())) return;
            window().dispatch([&] { m_pages.choose_page(*pages[static_cast<std::size_t>(index)]); });
            // tabBarClicked arrives before Qt has changed the page, so a sync at this point would
            // be overtaken. The zero timer runs it once the event is done, and the model's page
            // comes back if it refused the choice.
            QTimer::singleShot(0, tabs(), [this] { sync(Property::ActivePage); });
        });
    }
    QTabWidget* tabs() const { return static_cast<QTabWidget*>(widget()); }
    // The tab widget itself is the parent given to the pages: make_view casts it back to a
    // QTabWidget and TabSheetView inserts its page there.
    QWidget* client() const override { return tabs(); }
    bool clicks_by_mouse() const override { return false; }

protected:
    void sync_kind(Property) override
    {
        QSignalBlocker block(tabs());
        // The pages are inserted by their own views, made after this one, so the model's active
        // page can lie beyond the tabs present. Such an index is passed over.
        if (m_pages.active_page_index() >= 0 && m_pages.active_page_index() < tabs()->count())
            tabs()->setCurrentIndex(m_pages.active_page_index());
    }

private:
    forms::PageControl& m_pages;
};

class TabSheetView final : public ControlView {
public:
    TabSheetView(FormWindow& w, forms::TabSheet& c, QTabWidget* tabs)
        : ControlView(w, c, new QWidget()), m_sheet(c), m_tabs(tabs)
    {
        // The page is made without a parent because insertTab hands it to the tab widget, which
        // owns it from then on.
        m_tabs->insertTab(c.page_index(), widget(), qstr(c.caption()));
    }
    QWidget* client() const override { return widget(); }
    bool docked() const override { return true; }   // the tab widget places its pages

protected:
    void sync_kind(Property) override
    {
        // The position is looked up anew, since a tab inserted before this one shifts it.
        const int index = m_tabs->indexOf(widget());
        if (index < 0) return;
        m_tabs->setTabText(index, qstr(m_sheet.caption()));
        // sync_common leaves a page's visibility alone, so hiding goes through the tab. Both flags
        // of the model must be set for it to show.
        m_tabs->setTabVisible(index, m_sheet.tab_visible() && m_sheet.visible());
    }

private:
    forms::TabSheet& m_sheet;
    QTabWidget* m_tabs;
};

// Shows plain lists and check lists. m_checks is null for a plain list, and the parts that deal
// with ticks are then skipped.
class ListView final : public ControlView {
public:
    ListView(FormWindow& w, forms::ListBox& c, QWidget* parent)
        : ControlView(w, c, new QListWidget(parent)), m_list(c), m_checks(dynamic_cast<forms::CheckListBox*>(&c))
    {
        QObject::connect(list(), &QListWidget::itemClicked, list(), [this](QListWidgetItem* item) {
            const int index = list()->row(item);
            window().dispatch([&] { m_list.choose(index); });
            sync(Property::ItemIndex);
        });
        QObject::connect(list(), &QListWidget::itemChanged, list(), [this](QListWidgetItem* item) {
            if (!m_checks) return;
            const int index = list()->row(item);
            // itemChanged reports other changes of an item too, such as its text. A tick equal to
            // the model's means there is nothing to toggle; a tick that differs leads to one
            // toggle.
            if ((item->checkState() == Qt::Checked) == m_checks->checked(index)) return;
            window().dispatch([&] { m_checks->toggle(index); });
            // Sets the tick back if the model kept its state.
            sync(Property::Checked);
        });
    }
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
    bool clicks_by_mouse() const override { return false; }
    bool dbl_clicks_by_mouse() const override { return true; }

protected:
    void sync_kind(Property) override
    {
        // Writing texts and ticks raises itemChanged, which without the block would run the
        // handler above in the middle of the refill.
        QSignalBlocker block(list());
        const auto& items = m_list.items().items();
        // A changed count rebuilds the list with empty rows. The loop below writes each row's text
        // and tick in either case, so items changed in place are covered as well.
        if (list()->count() != static_cast<int>(items.size())) {
            list()->clear();
            for (std::size_t i = 0; i < items.size(); ++i) list()->addItem(QString());
        }
        for (int i = 0; i < list()->count(); ++i) {
            QListWidgetItem* item = list()->item(i);
            item->setText(qstr(items[static_cast<std::size_t>(i)]));
            if (m_checks) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(m_checks->checked(i) ? Qt::Checked : Qt::Unchecked);
            }
        }
        // An index of -1 leaves no row current.
        list()->setCurrentRow(m_list.item_index());
    }

private:
    forms::ListBox& m_list;
    forms::CheckListBox* m_checks;
};

// The strip of a status bar: each panel at its own width from the right, the last one
// taking what is left; a panel past the left edge is cut there, never drawn over another.
class PanelStrip final : public QFrame {
public:
    // The strip takes the width it is offered and keeps the height of its sizeHint.
    explicit PanelStrip(QWidget* parent) : QFrame(parent) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }
    // Children of the strip, the first at the right. widths runs parallel to it: place reads an
    // entry for each label but the last, so both must be filled before it runs.
    std::vector<QLabel*> labels;
    std::vector<int> widths;

    // As wide as its panels, one line of text high, as a layout places it.
    QSize sizeHint() const override
    {
        int width = 0;
        // The 2 is the gap that place leaves after a panel: widths of 100 and 50 give 154.
        for (int w : widths) width += w + 2;
        // A font 20 pixels high gives 30, and one of 14 gives the minimum of 26.
        return {width, std::max(26, fontMetrics().height() + 10)};
    }

    void place()
    {
        const QRect area = contentsRect().adjusted(2, 1, -2, -1);
        // QRect::right is one less than the edge itself, hence the 1.
        int right = area.right() + 1;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const bool last = i + 1 == labels.size();
            // In an area 300 wide from x = 2, with widths 100 and 80 and a last panel, right
            // starts at 302. The first panel goes to 202, the second to 120, and the last takes
            // the 116 from 2 to 118. Once the room is used up, the width becomes 0.
            const int width = last ? std::max(0, right - area.left()) : std::min(widths[i], std::max(0, right - area.left()));
            labels[i]->setGeometry(right - width, area.top(), width, area.height());
            right -= width + 2;
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        place();
    }
};

// Panels across the bottom of the window, the first on the right.
class StatusBarView final : public ControlView {
public:
    StatusBarView(FormWindow& w, forms::StatusBar& c, QWidget* parent)
        : ControlView(w, c, new PanelStrip(parent)), m_bar(c)
    {
        strip()->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        strip()->setAutoFillBackground(true);
    }
    PanelStrip* strip() const { return static_cast<PanelStrip*>(widget()); }
    bool docked() const override { return true; }

protected:
    void sync_kind(Property) override
    {
        auto& labels = strip()->labels;
        const bool simple = m_bar.simple_panel();
        // In simple mode a single label shows simple_text in place of the panels.
        const std::size_t wanted = simple ? 1 : m_bar.panels().size();
        while (labels.size() > wanted) {
            // Deleting the label also takes it out of the strip's children; pop_back then drops
            // the pointer, which no longer refers to anything.
            delete labels.back();
            labels.pop_back();
        }
        while (labels.size() < wanted) {
            auto label = new QLabel(strip());
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // A child added to a parent already on the screen stays hidden until it is shown.
            label->show();
            labels.push_back(label);
        }
        // The simple panel keeps the width 0, because it is the last one and place gives the last
        // whatever room there is.
        strip()->widths.assign(wanted, 0);
        for (std::size_t i = 0; i < wanted; ++i) {
            QLabel* label = labels[i];
            if (simple) {
                label->setText(qstr(m_bar.simple_text()));
                // Left without AlignAbsolute turns to the right in a right to left bar.
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                const auto& panel = m_bar.panels()[i];
                label->setText(qstr(panel.text));
                label->setAlignment(to_qalign(panel.alignment, m_bar.bidi_mode()));
                strip()->widths[i] = panel.width;
            }
        }
        // New panels need not change the strip's own size, and then no resize event comes to place
        // them.
        strip()->place();
    }

private:
    forms::StatusBar& m_bar;
};

// The pages of the report shown, one under another as they print; printing goes to the
// desktop's printer unless the window's caller prints by itself.
class ReportViewerView final : public ControlView {
public:
    ReportViewerView(FormWindow& w, report::Viewer& c, QWidget* parent)
        : ControlView(w, c, new ReportView(parent)), m_viewer(c)
    {
        // on_print is tested once, as the view is made, so a caller that prints by itself has to
        // set it before that.
        if (!m_viewer.on_print)
            attach_printer(m_viewer, widget());
    }
    ReportView* pages() const { return static_cast<ReportView*>(widget()); }

protected:
    void sync_kind(Property) override
    {
        if (m_viewer.has_document())
            pages()->set_pages(m_viewer.pages());
        else
            pages()->clear();
        // A whole page across and as much of it down as the screen allows, so that no figure
        // needs a sideways scroll; the window's buttons keep their room below.
        const auto orientation = m_viewer.has_document() ? m_viewer.pages().orientation() : report::Orientation::Portrait;
        const QSize page = page_size(orientation);
        // The scroll bar's width is counted whether or not the bar shows, so that it does not
        // cover part of the page when it comes.
        const int across = page.width() + 2 * pages()->frameWidth() + pages()->verticalScrollBar()->sizeHint().width() + 24;
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the wanted size stands in for the screen's.
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, across, page.height());
        // With 1366 by 728 pixels available, the minimum is at most 1326 by 568.
        pages()->setMinimumSize(std::min(across, room.width() - 40), std::min(page.height(), room.height() - 160));
    }

private:
    report::Viewer& m_viewer;
};

class ImageView final : public ControlView {
public:
    ImageView(FormWindow& w, forms::Image& c, QWidget* parent) : ControlView(w, c, new QLabel(parent)), m_image(c)
    {
        label()->setAlignment(Qt::AlignCenter);
    }
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

protected:
    void sync_kind(Property) override
    {
        // A file on disk, or one of the program's own pictures by its name; a picture that
        // is neither leaves the place empty.
        QPixmap picture;
        const std::string& name = m_image.picture();
        // A file on disk is looked for first, so it wins over one of the program's own pictures of
        // the same name.
        if (!name.empty() && std::filesystem::exists(name)) picture.load(qstr(name));
        else if (!name.empty()) picture.load(QStringLiteral(":/pictures/") + qstr(name) + QStringLiteral(".png"));
        label()->setPixmap(picture);
        label()->setScaledContents(m_image.stretch());
    }

private:
    forms::Image& m_image;
};

// A fixed sunken frame. What can change on it, such as its visibility or hint, is handled by
// sync_common, so sync_kind has nothing to do.
class BevelView final : public ControlView {
public:
    BevelView(FormWindow& w, forms::Bevel& c, QWidget* parent) : ControlView(w, c, new QFrame(parent))
    {
        static_cast<QFrame*>(widget())->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }

protected:
    void sync_kind(Property) override {}
};

// Reads the model at each paint and keeps no copy of it, so ShapeView has just to ask for a
// repaint.
class ShapeWidget final : public QWidget {
public:
    ShapeWidget(QWidget* parent, forms::Shape& shape) : QWidget(parent), m_shape(shape) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(to_qcolor(m_shape.color(), palette()));
        p.setPen(palette().color(QPalette::WindowText));
        // A one-pixel outline runs along the right and bottom edges of the rectangle, so a
        // full-sized one would lose those two lines outside the widget.
        QRect r = rect().adjusted(0, 0, -1, -1);
        if (m_shape.shape() == forms::ShapeKind::Square || m_shape.shape() == forms::ShapeKind::Circle) {
            const int side = std::min(r.width(), r.height());
            // A circle in a widget of 100 by 40 has 99 by 39 to use: its side is 39, and it starts
            // at (30, 0), centred across.
            r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        switch (m_shape.shape()) {
        case forms::ShapeKind::Ellipse:
        case forms::ShapeKind::Circle: p.drawEllipse(r); break;
        case forms::ShapeKind::RoundRect: p.drawRoundedRect(r, 8, 8); break;
        // A square comes here too, its equal sides already set above.
        default: p.drawRect(r); break;
        }
    }

private:
    forms::Shape& m_shape;
};

class ShapeView final : public ControlView {
public:
    ShapeView(FormWindow& w, forms::Shape& c, QWidget* parent) : ControlView(w, c, new ShapeWidget(parent, c)) {}

protected:
    void sync_kind(Property) override { widget()->update(); }
};

// A table whose columns are as wide as the window gives them, or as their titles and
// figures need where that is more, and share out the room beyond, so that a wide window
// shows no empty band beside the last column; a narrow one scrolls. It asks for the width
// its columns take, so that the window opens wide enough to read them.
template <class Base>
class FittingTable final : public Base {
public:
    using Base::Base;

    // Takes the window's widths as the least for each column. Measuring is repeated when they
    // differ from the last ones, but fit runs in either case, since columns may have been hidden
    // or shown in between.
    void set_given_widths(std::vector<int> widths)
    {
        if (widths != m_given) {
            m_given = std::move(widths);
            m_measured = false;
        }
        fit();
    }
    // The rows, the titles or the font changed: what the columns need is measured again.
    void remeasure()
    {
        m_measured = false;
        fit();
    }

    QSize sizeHint() const override
    {
        QSize hint = Base::sizeHint();
        // Room for a vertical scroll bar as well, which a longer list brings.
        int width = 2 * this->frameWidth() + this->verticalScrollBar()->sizeHint().width();
        if (!this->verticalHeader()->isHidden()) width += this->verticalHeader()->sizeHint().width();
        // Hidden columns take no room. Before the first measuring m_needed is empty, and the hint
        // covers just the frame, the scroll bar and the row header.
        for (int c = 0; c < static_cast<int>(m_needed.size()); ++c)
            if (!this->isColumnHidden(c)) width += m_needed[static_cast<std::size_t>(c)];
        hint.setWidth(width);
        return hint;
    }

protected:
    // The viewport, not the table: a vertical scroll bar that comes or goes narrows it.
    bool viewportEvent(QEvent* event) override
    {
        const bool handled = Base::viewportEvent(event);
        if (event->type() == QEvent::Resize) fit();
        return handled;
    }

private:
    // The first rows stand for the rest: a long list is not read whole for its widths.
    static constexpr int kRowsMeasured = 200;

    void measure()
    {
        // Each column starts from its given width and is raised to what its title and cells need.
        // Given 60, a title of 72 and a widest cell of 65 with its grid line, the need is 72.
        m_needed = m_given;
        const QAbstractItemModel* rows = this->model();
        const bool titles = !this->horizontalHeader()->isHidden();
        const int count = rows ? std::min(rows->rowCount(), kRowsMeasured) : 0;
        const int grid_line = this->showGrid() ? 1 : 0;
        for (int c = 0; c < static_cast<int>(m_needed.size()); ++c) {
            int& need = m_needed[static_cast<std::size_t>(c)];
            if (titles) need = std::max(need, this->horizontalHeader()->sectionSizeHint(c));
            for (int r = 0; r < count; ++r)
                need = std::max(need, this->sizeHintForIndex(rows->index(r, c)).width() + grid_line);
        }
        m_measured = true;
        // sizeHint is computed from m_needed, so the layout has to be told to ask for it again.
        this->updateGeometry();
    }

    void fit()
    {
        if (!m_measured) measure();
        int total = 0;
        // The last visible column takes the rounding remainder. Were it just the last column, a
        // hidden one could swallow it and leave a gap.
        int last = -1;
        for (int c = 0; c < static_cast<int>(m_needed.size()); ++c)
            if (!this->isColumnHidden(c)) {
                total += m_needed[static_cast<std::size_t>(c)];
                last = c;
            }
        const int room = this->viewport()->width();
        int used = 0;
        for (int c = 0; c < static_cast<int>(m_needed.size()); ++c) {
            if (this->isColumnHidden(c)) continue;
            const int needed = m_needed[static_cast<std::size_t>(c)];
            int width = needed;
            // Needs of 100, 50 and 50 in a room of 301 give 150, 75 and, for the last, the 76 left
            // over. Without spare room each column keeps its need and the table scrolls. The
            // product is taken in long long so that it does not overflow an int.
            if (total > 0 && room > total)
                width = c == last ? room - used : static_cast<int>(static_cast<long long>(needed) * room / total);
            used += width;
            this->setColumnWidth(c, width);
        }
    }

    std::vector<int> m_given;
    // The width at which each column can be read, not below the given one. It has as many entries
    // as m_given, which fixes how many columns are measured and fitted.
    std::vector<int> m_needed;
    // Cleared when the widths or the contents change; the next fit then measures first.
    bool m_measured = false;
};

// Shows a data grid whose cursor belongs to the model. A click goes to click_cell, and Qt's
// current cell is then set from the row and column the model reports.
class GridView final : public ControlView {
public:
    GridView(FormWindow& w, forms::DBGrid& c, QWidget* parent)
        : ControlView(w, c, new FittingTable<QTableView>(parent)), m_grid(c), m_model(std::make_unique<GridModel>(c))
    {
        // The table does not take ownership of the item model; this view keeps it.
        table()->setModel(m_model.get());
        // The style's least section is wider than a row-number column: the window's widths hold.
        table()->horizontalHeader()->setMinimumSectionSize(16);
        // Qt opens no cell editor of its own. Whether a cell is being edited is the grid's state,
        // read through editing().
        table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table()->setSelectionMode(QAbstractItemView::SingleSelection);
        table()->verticalHeader()->setDefaultSectionSize(26);
        // The viewport is a widget of its own and does not take over the menu policy that
        // ControlView sets on the table.
        table()->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
        QObject::connect(table(), &QTableView::clicked, table(), [this](const QModelIndex& index) {
            window().dispatch([&] { m_grid.click_cell(index.row(), index.column()); });
            // Qt has already moved its current cell to the one clicked, and this moves it to where
            // the model went.
            sync(Property::SelectedIndex);
        });
        QObject::connect(table()->horizontalHeader(), &QHeaderView::sectionClicked, table(), [this](int column) {
            window().dispatch([&] { m_grid.click_title(column); });
        });
        QObject::connect(m_model.get(), &QAbstractItemModel::modelReset, table(), [this] {
            // Not while a cell is typed into: its column keeps its width under the user's keys.
            if (!m_grid.editing()) table()->remeasure();
            // A reset drops the table's current cell and selection, so they are set again from the
            // model. SelectedIndex is not among the properties for which sync_kind refreshes the
            // item model, so this does not start another refresh.
            sync(Property::SelectedIndex);
        });
        QObject::connect(m_model.get(), &GridModel::cursor_moved, table(), [this] { sync(Property::SelectedIndex); });
    }
    FittingTable<QTableView>* table() const { return static_cast<FittingTable<QTableView>*>(widget()); }
    bool clicks_by_mouse() const override { return false; }
    bool dbl_clicks_by_mouse() const override { return true; }
    GridModel& model() const { return *m_model; }

protected:
    void sync_kind(Property property) override
    {
        const auto& options = m_grid.options();
        // sync_common has applied the new font by now, so the columns are measured with it.
        if (property == Property::Font) table()->remeasure();
        // A change of source binds the item model again, and a change of data, editor, options or
        // columns refreshes it. Other properties, the selected column among them, leave it alone.
        if (property == Property::DataSource) m_model->rebind();
        if (property == Property::Data || property == Property::Editor || property == Property::Options ||
            property == Property::Columns)
            m_model->refresh();
        table()->horizontalHeader()->setVisible(options.titles);
        table()->verticalHeader()->setVisible(options.indicator);
        // Qt has one switch for the lines in both directions, so either option turns them all on.
        table()->setShowGrid(options.col_lines || options.row_lines);
        table()->setSelectionBehavior(options.row_select ? QAbstractItemView::SelectRows
                                                         : QAbstractItemView::SelectItems);
        const auto& columns = m_grid.columns();
        std::vector<int> widths;
        for (int i = 0; i < m_model->columnCount(); ++i) {
            // The item model can have more columns than the grid defines. The extra ones are shown
            // at the header's default width.
            if (i < static_cast<int>(columns.size())) {
                table()->setColumnHidden(i, !columns[static_cast<std::size_t>(i)]->visible());
                widths.push_back(columns[static_cast<std::size_t>(i)]->width());
            } else {
                table()->setColumnHidden(i, false);
                widths.push_back(table()->horizontalHeader()->defaultSectionSize());
            }
        }
        // Comes after the loop has hidden and shown the columns, because fit shares the room among
        // the visible ones.
        table()->set_given_widths(std::move(widths));
        const int row = m_grid.row();
        // With no valid row, as in an empty grid, Qt's current cell is left as it is.
        if (row >= 0 && row < m_model->rowCount()) {
            // The block also keeps the table from hearing of the move, so the scrolling and
            // repainting that Qt would do on its own are asked for below.
            QSignalBlocker block(table()->selectionModel());
            const QModelIndex current = m_model->index(row, m_grid.selected_index());
            table()->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
            table()->scrollTo(current);
        }
        table()->viewport()->update();
    }

private:
    forms::DBGrid& m_grid;
    std::unique_ptr<GridModel> m_model;
};

// A grid of texts: the first fixed rows are its titles.
class StringGridView final : public ControlView {
public:
    StringGridView(FormWindow& w, forms::StringGrid& c, QWidget* parent)
        : ControlView(w, c, new FittingTable<QTableWidget>(parent)), m_grid(c)
    {
        table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table()->verticalHeader()->setVisible(false);
        QObject::connect(table(), &QTableWidget::cellClicked, table(), [this](int row, int col) {
            // Qt counts rows from the first one below the titles, the model from the first title
            // row: with one fixed row, a click on row 0 reaches the model as row 1. click_cell
            // takes the column first.
            window().dispatch([&] { m_grid.click_cell(col, row + m_grid.fixed_rows()); });
        });
    }
    FittingTable<QTableWidget>* table() const { return static_cast<FittingTable<QTableWidget>*>(widget()); }
    bool clicks_by_mouse() const override { return false; }

protected:
    void sync_kind(Property) override
    {
        QSignalBlocker block(table());
        const int fixed = m_grid.fixed_rows();
        table()->setColumnCount(m_grid.col_count());
        // A grid with fewer rows than fixed ones gives 0 instead of a negative count.
        table()->setRowCount(std::max(0, m_grid.row_count() - fixed));
        QStringList titles;
        std::vector<int> widths;
        for (int c = 0; c < m_grid.col_count(); ++c) {
            // Without fixed rows the titles are empty and the header is hidden below.
            titles << (fixed > 0 ? qstr(m_grid.cell(c, 0)) : QString());
            widths.push_back(m_grid.col_width(c));
            // setItem takes over the new item and deletes the one that was in the cell, so a
            // refill leaves no old items behind.
            for (int r = fixed; r < m_grid.row_count(); ++r)
                table()->setItem(r - fixed, c, new QTableWidgetItem(qstr(m_grid.cell(c, r))));
        }
        table()->setHorizontalHeaderLabels(titles);
        table()->horizontalHeader()->setVisible(fixed > 0);
        table()->set_given_widths(std::move(widths));
        // The texts can change while the widths stay the same, and set_given_widths would then not
        // measure again.
        table()->remeasure();
    }

private:
    forms::StringGrid& m_grid;
};

// Two small arrow buttons, one above the other; the model steps the box it drives.
class UpDownView final : public ControlView {
public:
    UpDownView(FormWindow& w, forms::UpDown& c, QWidget* parent) : ControlView(w, c, new QWidget(parent)), m_updown(c)
    {
        auto* column = new QVBoxLayout(widget());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (auto arrow : { forms::UpDown::Arrow::Up, forms::UpDown::Arrow::Down }) {
            auto* button = new QToolButton(widget());
            button->setArrowType(arrow == forms::UpDown::Arrow::Up ? Qt::UpArrow : Qt::DownArrow);
            // A click on an arrow leaves the keyboard focus where it was.
            button->setFocusPolicy(Qt::NoFocus);
            // An arrow held down sends clicked repeatedly, and each one reaches the model as a
            // press of its own.
            button->setAutoRepeat(true);
            QObject::connect(button, &QToolButton::clicked, button, [this, arrow] {
                window().dispatch([&] { m_updown.user_press(arrow); });
            });
            column->addWidget(button);
        }
    }
    bool clicks_by_mouse() const override { return false; }

protected:
    // The arrows show no state of the model, so there is nothing to read.
    void sync_kind(Property) override {}

private:
    forms::UpDown& m_updown;
};

class ProgressView final : public ControlView {
public:
    ProgressView(FormWindow& w, forms::ProgressBar& c, QWidget* parent) : ControlView(w, c, new QProgressBar(parent)), m_bar(c) {}
    QProgressBar* bar() const { return static_cast<QProgressBar*>(widget()); }

protected:
    void sync_kind(Property) override
    {
        // The range goes first, because QProgressBar ignores a value outside its present range.
        bar()->setRange(m_bar.min(), m_bar.max());
        bar()->setValue(m_bar.position());
    }

private:
    forms::ProgressBar& m_bar;
};

// A kind the front end has no widget of its own for yet: its place is kept and framed.
class PlaceholderView final : public ControlView {
public:
    PlaceholderView(FormWindow& w, forms::Control& c, QWidget* parent) : ControlView(w, c, new QFrame(parent))
    {
        static_cast<QFrame*>(widget())->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }

protected:
    void sync_kind(Property) override {}
};

}  // namespace

// The static casts trust kind() and check nothing at run time, so a control must be of the class
// its kind stands for. A new view class needs a case here; a kind without one gets the framed
// placeholder.
std::unique_ptr<ControlView> make_view(FormWindow& window, forms::Control& control, QWidget* parent)
{
    using forms::ComponentKind;
    switch (control.kind()) {
    case ComponentKind::Label: return std::make_unique<LabelView>(window, static_cast<forms::Label&>(control), parent);
    // Masked edits share the view of plain ones; limit_line tells them apart.
    case ComponentKind::Edit:
    case ComponentKind::MaskEdit:
        return std::make_unique<EditView>(window, static_cast<forms::Edit&>(control), parent);
    case ComponentKind::Memo: return std::make_unique<MemoView>(window, static_cast<forms::Memo&>(control), parent);
    case ComponentKind::ComboBox:
        return std::make_unique<ComboView>(window, static_cast<forms::ComboBox&>(control), parent);
    case ComponentKind::CheckBox:
        return std::make_unique<CheckableView<forms::CheckBox, QCheckBox>>(
            window, static_cast<forms::CheckBox&>(control), parent);
    case ComponentKind::RadioButton:
        return std::make_unique<CheckableView<forms::RadioButton, QRadioButton>>(
            window, static_cast<forms::RadioButton&>(control), parent);
    case ComponentKind::Button:
        return std::make_unique<ButtonView>(window, static_cast<forms::Button&>(control), parent);
    case ComponentKind::Panel: return std::make_unique<PanelView>(window, static_cast<forms::Panel&>(control), parent);
    case ComponentKind::GroupBox:
        return std::make_unique<GroupBoxView>(window, static_cast<forms::GroupBox&>(control), parent);
    case ComponentKind::PageControl:
        return std::make_unique<PageControlView>(window, static_cast<forms::PageControl&>(control), parent);
    case ComponentKind::TabSheet: {
        auto& sheet = static_cast<forms::TabSheet&>(control);
        // The parent has to be the tab widget that PageControlView gives as its client. Under
        // another widget there is no row of tabs to insert the page into, so no view is made and
        // the error names the sheet.
        auto* tabs = qobject_cast<QTabWidget*>(parent);
        if (!tabs) throw std::logic_error("tab sheet " + control.name() + " outside a page control");
        return std::make_unique<TabSheetView>(window, sheet, tabs);
    }
    // ListView finds out by itself, with a dynamic cast, whether the list has ticks.
    case ComponentKind::ListBox:
    case ComponentKind::CheckListBox:
        return std::make_unique<ListView>(window, static_cast<forms::ListBox&>(control), parent);
    case ComponentKind::StatusBar:
        return std::make_unique<StatusBarView>(window, static_cast<forms::StatusBar&>(control), parent);
    case ComponentKind::Image: return std::make_unique<ImageView>(window, static_cast<forms::Image&>(control), parent);
    case ComponentKind::Bevel: return std::make_unique<BevelView>(window, static_cast<forms::Bevel&>(control), parent);
    case ComponentKind::Shape: return std::make_unique<ShapeView>(window, static_cast<forms::Shape&>(control), parent);
    case ComponentKind::DBGrid: return std::make_unique<GridView>(window, static_cast<forms::DBGrid&>(control), parent);
    case ComponentKind::StringGrid:
        return std::make_unique<StringGridView>(window, static_cast<forms::StringGrid&>(control), parent);
    case ComponentKind::UpDown: return std::make_unique<UpDownView>(window, static_cast<forms::UpDown&>(control), parent);
    case ComponentKind::ProgressBar:
        return std::make_unique<ProgressView>(window, static_cast<forms::ProgressBar&>(control), parent);
    case ComponentKind::ReportViewer:
        return std::make_unique<ReportViewerView>(window, static_cast<report::Viewer&>(control), parent);
    default: return std::make_unique<PlaceholderView>(window, control, parent);
    }
}

}  // namespace gui
