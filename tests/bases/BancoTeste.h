#pragma once
// A list and record window pair of each generation over the bank register: test fixtures
// that prove the list and record bases end to end, not windows of the product.
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QPushButton>

#include <memory>

class DBEdit;
class DBGrid;

// The bank's fields and its branches, as both record windows show them.
struct CamposBanco {
    DBEdit* DBEdit1;  // codigo_banco
    DBEdit* DBEdit2;  // nome; its exit handler counts its runs
    DBEdit* DBEdit3;  // home_page
    DBEdit* DBEdit4;  // quantidade_cheques
    DBGrid* DBGrid1;  // the bank's branches
    QPushButton* B_Agencia;
    int saidasNome = 0;
};

// The list's statements, shared by both generations. A change or delete matches the row
// as it was read, so a row another desk changed is not overwritten.
db::UpdateSql comandosBanco();
QStringList sqlBanco();

class TF_BancoTesteDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_BancoTesteDetalhe(QWidget* parent);
    db::DataSource DS_Banco;
    db::Query Q_Agencia;
    db::DataSource DS_Agencia;
    CamposBanco campos;

protected:
    void FormShow() override;
};

class TF_BancoTeste : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_BancoTeste(QWidget* parent = nullptr);
    std::unique_ptr<TF_BancoTesteDetalhe> F_BancoDetalhe;

protected:
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};

class TF_BancoTesteDetalhe2 : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_BancoTesteDetalhe2(QWidget* parent);
    db::DataSource DS_Banco;
    db::Query Q_Agencia;
    db::DataSource DS_Agencia;
    CamposBanco campos;
};

class TF_BancoTeste2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_BancoTeste2(QWidget* parent = nullptr);
    db::Query Q_Banco;
    db::UpdateSql UpdateSQL1;
    db::DataSource DS_Banco;
    std::unique_ptr<TF_BancoTesteDetalhe2> F_BancoDetalhe;

protected:
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};
