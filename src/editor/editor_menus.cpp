#include "editor/editor_menus.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "suite_ui/editor_icons.h"

namespace {

struct MenuItem {
  const char* menu;     // the menu's title
  const char* id;       // how the program finds the item
  const char* caption;  // UTF-8, exactly as shown; "&" marks the key that picks it in its menu
  const char* keys;     // shortcut(s), "|" between alternatives; empty for none
  const char* icon = "";  // the picture beside the caption, as on the toolbar button of the same command
};

// "Enter" stands for both the Return key and the keypad's Enter key.
constexpr MenuItem kItems[] = {
    {"&Fil", "open", "&Opne fil ...", "Ctrl+O"},
    {"&Fil", "save", "&Lagre", "Ctrl+S"},
    {"&Fil", "saveAs", "Lagre &som ..", "Shift+Ctrl+S"},
    {"&Fil", "new", "&Ny", "Ctrl+N"},
    {"&Fil", "reload", "Last &inn på nytt", "Ctrl+R"},
    {"&Fil", "editText", "&Rediger fila manuelt", ""},
    {"&Fil", "titleFields", "&Tittelfelt", ""},
    {"&Fil", "print", "Skriv &ut ...", "Ctrl+P"},
    {"&Fil", "quit", "&Avslutt", "Ctrl+Q"},
    {"&Skjema", "rotate", "&Roter med klokka (til høgre)", ""},
    {"&Skjema", "mirror", "&Speilvend i vertikalaksen <--|-->", ""},
    {"&Skjema", "bitmap", "Lag &bitmap", ""},
    {"Sett &inn", "pumpLine", "&Pumpelinje", ""},
    {"Sett &inn", "intake", "&Inntak med pumpe", ""},
    {"Sett &inn", "exchanger", "&Veksler primærside", ""},
    {"Sett &inn", "legend", "&Symbolforklaring", ""},
    {"Sett &inn", "pipeDimensions", "&Røyrdimensjon", ""},
    {"&Nummer", "numberAll", "Sett inn TFM-nummer på &alle object", ""},
    {"&Nummer", "numberPipes", "Sett inn TFM-nummer &berre på røyr", ""},
    {"&Nummer", "deleteNumbers", "&Slett nummer på alle object", ""},
    {"&Nummer", "tfm", "&Tverrfagleg MerkeSystem (TFM)", ""},
    {"&Blokk", "blockCopy", "&Kopier", "", "block-copy"},
    {"&Blokk", "blockPaste", "&Lim inn", "", "block-paste"},
    {"&Blokk", "blockCut", "Klipp &ut", "", "block-delete"},
    {"&Vis", "showList", "&Liste", "Shift+Return|Shift+Enter"},
    {"&Vis", "showProperties", "&Eigenskap for objekt", "Shift+Ctrl+Return|Shift+Ctrl+Enter"},
    {"&Vis", "showSymbols", "&Symbolliste", "Alt+Return|Alt+Enter"},
    {"&Vis", "showHint", "&Hintpanel", ""},
    {"&Vis", "update", "&Oppdater skjema", "F5", "update"},
    {"&Vis", "toggleFilter", "Set av/på &filter i lista", "Ctrl+Alt+Return|Ctrl+Alt+Enter"},
    {"&Vis", "translucent", "&Gjennomsynleg AV/PÅ", "Shift+Ctrl+U"},
    {"&Vis", "darkTheme", "Endre lyst/mørkt &tema", ""},
    {"&Vis", "pickWindow", "&Vel vindu ...", ""},
    {"I&mport", "importDiagram", "&Importer inn skjema frå ei anna fil", ""},
    {"I&mport", "removeImported", "&Fjern importerte linjer", ""},
    {"I&mport", "toggleImported", "Sett &på/av importerte linjer", ""},
};

// The caption as shown, without the marks of the keys that pick it.
QString withoutMnemonic(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// The four items that show a region carry a check mark.
bool isVisibilityItem(const QString& id) {
  return id == QLatin1StringView("showList") || id == QLatin1StringView("showProperties") ||
         id == QLatin1StringView("showSymbols") || id == QLatin1StringView("showHint");
}

}  // namespace

EditorMenus::EditorMenus(QMenuBar* bar, QWidget* window) : QObject(window) {
  for (const MenuItem& item : kItems) {
    const QString title = QString::fromUtf8(item.menu);
    QMenu*& menu = menus_[withoutMnemonic(title)];
    if (!menu) menu = bar->addMenu(title);
    auto* a = new QAction(QString::fromUtf8(item.caption), window);
    a->setObjectName(QString::fromLatin1(item.id));
    if (*item.icon) a->setIcon(editorIcon(QLatin1StringView(item.icon)));
    QList<QKeySequence> keys;
    for (const QString& k : QString::fromLatin1(item.keys).split(QLatin1Char('|'), Qt::SkipEmptyParts))
      keys.append(QKeySequence(k));
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setCheckable(isVisibilityItem(a->objectName()));
    a->setEnabled(false);
    menu->addAction(a);
    // Shortcuts work with the menu bar hidden too.
    window->addAction(a);
    actions_.insert(a->objectName(), a);
  }
}

QAction* EditorMenus::action(const QString& id) const { return actions_.value(id); }

QAction* EditorMenus::actionByCaption(const QString& caption) const {
  for (QAction* a : actions_)
    if (withoutMnemonic(a->text()) == withoutMnemonic(caption)) return a;
  return nullptr;
}

QMenu* EditorMenus::menu(const QString& title) const { return menus_.value(withoutMnemonic(title)); }
