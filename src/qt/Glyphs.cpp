#include "Glyphs.h"

#include <QApplication>
#include <QStyle>
#include <map>

namespace qtui {

namespace {

struct Stock {
    const char* Theme;
    QStyle::StandardPixmap Fallback;
};

const std::map<std::string, Stock>& StockPictures() {
    static const std::map<std::string, Stock> pictures = {
        {"add", {"list-add", QStyle::SP_FileDialogNewFolder}},
        {"new", {"document-new", QStyle::SP_FileIcon}},
        {"update", {"view-refresh", QStyle::SP_BrowserReload}},
        {"delete", {"edit-delete", QStyle::SP_TrashIcon}},
        {"move", {"go-next", QStyle::SP_ArrowRight}},
        {"print", {"document-print", QStyle::SP_FileDialogDetailedView}},
        {"close", {"window-close", QStyle::SP_DialogCloseButton}},
        {"exit", {"application-exit", QStyle::SP_DialogCloseButton}},
        {"save", {"document-save", QStyle::SP_DialogSaveButton}},
        {"open", {"document-open", QStyle::SP_DialogOpenButton}},
        {"find", {"edit-find", QStyle::SP_FileDialogContentsView}},
        {"rebill", {"edit-copy", QStyle::SP_FileLinkIcon}},
        {"return", {"go-previous", QStyle::SP_ArrowBack}},
        {"undo", {"edit-undo", QStyle::SP_DialogResetButton}},
        {"options", {"preferences-system", QStyle::SP_FileDialogListView}},
        {"install", {"system-software-install", QStyle::SP_DialogApplyButton}},
        {"uninstall", {"edit-clear", QStyle::SP_DialogDiscardButton}},
        {"ok", {"dialog-ok", QStyle::SP_DialogOkButton}},
        {"cancel", {"dialog-cancel", QStyle::SP_DialogCancelButton}},
        {"help", {"help-contents", QStyle::SP_DialogHelpButton}},
    };
    return pictures;
}

}  // namespace

QIcon GlyphIcon(const std::string& glyph) {
    auto it = StockPictures().find(glyph);
    if (it == StockPictures().end()) return {};
    return QIcon::fromTheme(it->second.Theme, QApplication::style()->standardIcon(it->second.Fallback));
}

}  // namespace qtui
