#pragma once

#include "platform/forms/property.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

class Form;

// What a component is, so a front end can pick the widget that renders it.
enum class ComponentKind {
    Form, Label, Edit, MaskEdit, ComboBox, CheckBox, RadioButton, Button, GroupBox, Panel,
    PageControl, TabSheet, ListBox, CheckListBox, Memo, StatusBar, Image, Bevel, Shape, DBGrid,
    Timer, MainMenu, PopupMenu, MenuItem, TrayIcon, StringGrid, ReportViewer, UpDown,
    ProgressBar,
};

// Whether a setter runs the component's change handler (observers are always told).
enum class AllowCallback { No, Yes };

// Anything a form owns by name: controls, menus, timers, tray icons, and the form itself.
class Component {
public:
    using Observer = std::function<void(const Component&, Property)>;

    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return m_name; }
    Form& owner() const { return *m_owner; }
    virtual ComponentKind kind() const = 0;

    // The topic of the application's help file that F1 opens here; 0 for none, when the
    // enclosing control's or the form's holds.
    int help_context() const { return m_help_context; }
    void set_help_context(int topic) { m_help_context = topic; }

    // Every state change is reported here; the id unsubscribes.
    int subscribe(Observer observer);
    void unsubscribe(int id);

protected:
    Component(Form& owner, std::string name);
    // The form is its own owner.
    explicit Component(std::string name);

    // Tells this component's observers and the owner form's observers.
    void changed(Property property);

private:
    friend class Form;
    Form* m_owner;
    std::string m_name;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_next_observer = 1;
    int m_help_context = 0;
};

}  // namespace forms
