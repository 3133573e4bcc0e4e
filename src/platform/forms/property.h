#pragma once

namespace forms {

// What changed on a component; observers (the front end) re-read that property.
enum class Property {
    Caption, Text, Visible, Enabled, Color, Font, Hint, Bounds, TabOrder, TabStop,
    Focus, BidiMode, Alignment, PopupMenu, Cursor,
    // edits
    ReadOnly, MaxLength, PasswordChar, Selection, EditMask,
    // lists
    Items, ItemIndex, Checked, Style, DroppedDown, Lines,
    // buttons and containers
    ModalResult, Default, Cancel, ActivePage, TabVisible, Picture, Shape,
    // status bar, timers, menus, tray
    Panels, SimpleText, Interval, Shortcut, Icon, Balloon, Popup,
    // grid
    DataSource, Columns, SelectedIndex, Options, Editor, Data,
    // form
    Active, ActiveControl, KeyPreview, AlphaBlend, AlphaBlendValue, Region, BorderStyle,
    FormStyle, WindowState, Position, SystemMove, Modal,
    // progress bar
    Progress,
};

}  // namespace forms
