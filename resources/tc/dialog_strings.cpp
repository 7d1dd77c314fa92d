#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"自訂內容錯誤",
    .definitions_incorrect = u"定義檔的內容不正確。\n將使用預設值。",
    .quality_fast = u"品質選擇：快速",
    .quality_high = u"品質選擇：高",
    .export_not_committed = u"在設定自訂內容之前無法匯出。\n\n請按一下「確定」關閉自訂內容，\n然後重新開啟自訂內容以進行匯出。",
    .export_folder_refused = u"選取的資料夾無法用於匯出。",
    .export_failed = u"無法將定義檔匯出至選取的資料夾。",
    .import_same_file = u"無法匯入選取的檔案。",
    .import_wrong_kind = u"無法匯入此類型的檔案。",
    .import_unreadable = u"無法讀取選取的檔案。",
    .import_incorrect = u"選取的檔案內容不正確。",
    .definitions_filter = u"進階定義 (talvo7d.px_)|*.px_||",
    .export_title = u"選取資料夾",
    .import_title = u"選取要匯入的進階定義檔",
    .definitions_not_read = u"無法從定義檔讀取各紙張的設定。\n這些設定未儲存，檔案保持不變。",
    .definitions_not_saved = u"無法將各紙張的設定儲存至定義檔。",
    .export_not_saved = u"無法匯出：未能將各紙張的設定儲存至定義檔。",
};
// clang-format on
