#include "framework/C_Global.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/Query.h"

QDateTime DataServidor() {
    db::Query q(Data_Base(), {QStringLiteral("SELECT zorve.sysdate() \"Data\" FROM dual")});
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}
