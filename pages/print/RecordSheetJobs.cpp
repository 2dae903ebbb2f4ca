// The jobs of the record sheets: one sheet each, the credit-card sheet
// after a warning about keeping card details safe.
#include "JobSteps.h"
#include "PrintJobs.h"
#include "RecordSheets.h"

void Print014(PrintContext& context) {
    SingleSheetJob(context, {"ユーザーアカウント管理ページを", "ユーザーアカウント_", Canvas014});
}

void Print015(PrintContext& context) {
    SingleSheetJob(context, {"アプリケーション管理ページを", "アプリケーション_", Canvas015});
}

void Print016(PrintContext& context) {
    SingleSheetJob(context, {"アドレス帳ページを", "アドレス帳_", Canvas016});
}

void Print017(PrintContext& context) {
    SingleSheetJob(context, {"会議録ページを", "会議録_", Canvas017});
}

void Print022(PrintContext& context) {
    SingleSheetJobAfterNotice(
        context,
        "クレジットカード情報を 紛失や盗み見の恐れのある場所に保存しないよう、取り扱いには十分に注意して下さい",
        {"クレジットカード管理ページを", "クレジットカード管理_", Canvas022});
}
