#pragma once
#include "framework/C_DataModule_Library.h"

#include <functional>

// Runs `passos` as one transaction of the module's database: all of it is committed, or on
// any failure none of it (the failure goes on to the caller).
inline void EmUmaTransacao(const std::function<void()>& passos) {
    db::Database& base = Data_Base();
    if (!base.inTransaction()) base.startTransaction();
    try {
        passos();
        base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        throw;
    }
}

// Runs `passos` inside the transaction the caller has open (committed or rolled back by the
// caller, with whatever else it writes), or in a transaction of its own when none is open.
inline void NaTransacaoDoChamador(const std::function<void()>& passos) {
    if (Data_Base().inTransaction()) passos();
    else EmUmaTransacao(passos);
}
