/*
 * Builds two pairs of bank windows, a list and its record window, one pair on each generation of
 * the framework's bases, sharing the same SQL, edits and branch grid. Each list owns its record
 * window and passes it the list's dataset to add, change or delete a row. The current record
 * window points its bank source at that dataset whenever it is shown; the older one is wired once
 * by its list. The button overrides run the base handler first and then call the record window.
 */
#include "bases/BancoTeste.h"

#include "framework/C_DataModule_Library.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// The widgets are children of area and are deleted with it, so the struct returned holds plain
// pointers that are good only as long as the window lives. The exit counter is left to the caller,
// because c is a local that is returned by value.
CamposBanco montaCampos(QWidget* area, db::DataSource* banco, db::DataSource* agencias) {
    CamposBanco c;
    auto* layout = new QFormLayout(area);
    auto edit = [&](const char* nome, const char* campo, const char* rotulo) {
        auto* e = new DBEdit(area);
        e->setObjectName(QLatin1String(nome));
        e->bind(banco, QLatin1String(campo));
        layout->addRow(QLatin1String(rotulo), e);
        return e;
    };
    c.DBEdit1 = edit("DBEdit1", "codigo_banco", "Banco");
    c.DBEdit2 = edit("DBEdit2", "nome", "Nome");
    c.DBEdit3 = edit("DBEdit3", "home_page", "Página Web");
    c.DBEdit4 = edit("DBEdit4", "quantidade_cheques", "Cheques");
    c.DBGrid1 = new DBGrid(area);
    c.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    c.DBGrid1->setDataSource(agencias);
    c.DBGrid1->addColumn(QStringLiteral("numero_agencia"), QStringLiteral("Agência"), 80);
    c.DBGrid1->addColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 160);
    layout->addRow(c.DBGrid1);
    c.B_Agencia = new QPushButton(QStringLiteral("Agências"), area);
    c.B_Agencia->setObjectName(QStringLiteral("B_Agencia"));
    layout->addRow(c.B_Agencia);
    return c;
}

// The bind :codigo_banco needs a value before this text is opened, as FormShow gives it. The
// marker line is a plain comment to the server.
const QStringList kAgencias = {QStringLiteral("SELECT numero_agencia, nome, codigo_banco FROM zorve_fin.agencia"),
                               QStringLiteral("WHERE codigo_banco = :codigo_banco"),
                               QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY sequencial_agencia")};

}  // namespace

db::UpdateSql comandosBanco() {
    db::UpdateSql u;
    // A cheque count left empty arrives as null and is stored as 1.
    u.insertSql = {QStringLiteral("INSERT INTO zorve_fin.banco (codigo_banco, nome, home_page, quantidade_cheques)"),
                   QStringLiteral("VALUES (:codigo_banco, :nome, :home_page, COALESCE(:quantidade_cheques, 1))")};
    // The nullable columns are compared with IS NOT DISTINCT FROM because = gives null against a
    // null: a bank read without a home page would match no row and could not be saved. The casts
    // give a null parameter a type.
    u.modifySql = {QStringLiteral("UPDATE zorve_fin.banco SET codigo_banco = :codigo_banco, nome = :nome,"),
                   QStringLiteral("       home_page = :home_page, quantidade_cheques = COALESCE(:quantidade_cheques, 1)"),
                   QStringLiteral(" WHERE codigo_banco = :OLD_codigo_banco AND nome = :OLD_nome"),
                   QStringLiteral("   AND home_page IS NOT DISTINCT FROM CAST(:OLD_home_page AS varchar)"),
                   QStringLiteral("   AND quantidade_cheques IS NOT DISTINCT FROM CAST(:OLD_quantidade_cheques AS numeric)")};
    u.deleteSql = {QStringLiteral("DELETE FROM zorve_fin.banco WHERE codigo_banco = :OLD_codigo_banco")};
    return u;
}

// The marker lines do nothing on the server. They show the window bases where the condition and
// the order belong, so a title click can replace what follows the second one.
QStringList sqlBanco() {
    return {QStringLiteral("SELECT codigo_banco, nome, home_page, quantidade_cheques"),
            QStringLiteral("  FROM zorve_fin.banco"), QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY codigo_banco")};
}

// ---- current generation ---------------------------------------------------------------------

TF_BancoTesteDetalhe::TF_BancoTesteDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent), Q_Agencia(Data_Base(), kAgencias, QStringLiteral("Q_Agencia")), DS_Agencia(&Q_Agencia) {
    setObjectName(QStringLiteral("F_BancoTesteDetalhe"));
    setWindowTitle(QStringLiteral("Banco Detalhe"));
    campos = montaCampos(ClientArea, &DS_Banco, &DS_Agencia);
    // Set after montaCampos, since DBEdit2 points to nothing before it. The handler goes through
    // this, so the count lands in the member that the tests read.
    campos.DBEdit2->onExit = [this] { ++campos.saidasNome; };
    FirstTabField = campos.DBEdit1;
}

void TF_BancoTesteDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    DS_Banco.setDataset(MainTable);
    // Closed and opened again so that the branches are those of the bank now on show. For a new
    // bank the key is still null, the comparison matches nothing and the grid stays empty.
    Q_Agencia.close();
    Q_Agencia.paramByName(QStringLiteral("codigo_banco")).setValue(MainTable->fieldByName(QStringLiteral("codigo_banco")).value());
    Q_Agencia.open();
}

TF_BancoTeste::TF_BancoTeste(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_BancoTeste"));
    setWindowTitle(QStringLiteral("Banco"));
    MainTable.sql().setLines(sqlBanco());
    UPD_MainTable = comandosBanco();
    MainTable.setKeyFields(QStringLiteral("codigo_banco"));
    Grid = new DBGrid(ClientArea);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setDataSource(&DS_MainTable);
    // Rows are changed in the record window, not typed over in the list.
    Grid->setReadOnly(true);
    Grid->addColumn(QStringLiteral("codigo_banco"), QStringLiteral("Código"), 60);
    Grid->addColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 200);
    Grid->addColumn(QStringLiteral("home_page"), QStringLiteral("Home Page"), 160);
    (new QVBoxLayout(ClientArea))->addWidget(Grid);
    // guard passes an exception from the handler to the installed exception handler.
    connect(Grid, &DBGrid::titleClicked, this, guard([this](const GridColumn& c) { CliqueTitulo(c); }));
    // The window has both a Qt parent and a unique_ptr. The member is destroyed first and takes
    // itself off the parent's children, so it is deleted once.
    F_BancoDetalhe = std::make_unique<TF_BancoTesteDetalhe>(this);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { F_BancoDetalhe->NovoRegistro(MainTable); }));
}

void TF_BancoTeste::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    F_BancoDetalhe->AlteraRegistro(MainTable);
}

void TF_BancoTeste::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    // With true the user is asked. The last argument is a ready answer that counts when the second
    // one is false.
    F_BancoDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// ---- older generation -----------------------------------------------------------------------

TF_BancoTesteDetalhe2::TF_BancoTesteDetalhe2(QWidget* parent)
    : TF_DetailGrid2(parent), Q_Agencia(Data_Base(), kAgencias, QStringLiteral("Q_Agencia")), DS_Agencia(&Q_Agencia) {
    setObjectName(QStringLiteral("F_BancoTesteDetalhe2"));
    setWindowTitle(QStringLiteral("Banco Detalhe"));
    campos = montaCampos(ClientArea, &DS_Banco, &DS_Agencia);
    campos.DBEdit2->onExit = [this] { ++campos.saidasNome; };
    FirstTabField = campos.DBEdit1;
}

TF_BancoTeste2::TF_BancoTeste2(QWidget* parent)
    : TF_EntryGrid2(parent), Q_Banco(Data_Base(), sqlBanco(), QStringLiteral("Q_Banco")), DS_Banco(&Q_Banco) {
    setObjectName(QStringLiteral("F_BancoTeste2"));
    setWindowTitle(QStringLiteral("Banco"));
    UpdateSQL1 = comandosBanco();
    Q_Banco.setUpdateObject(&UpdateSQL1);
    // This base holds MainTable as a pointer, so it has to be set before the window is shown or a
    // button uses it.
    MainTable = &Q_Banco;
    Grid = new DBGrid(ClientArea);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setDataSource(&DS_Banco);
    Grid->setReadOnly(true);
    Grid->addColumn(QStringLiteral("codigo_banco"), QStringLiteral("Código"), 60);
    Grid->addColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 200);
    (new QVBoxLayout(ClientArea))->addWidget(Grid);
    connect(Grid, &DBGrid::titleClicked, this, guard([this](const GridColumn& c) { OnCliqueTitulo(c); }));
    F_BancoDetalhe = std::make_unique<TF_BancoTesteDetalhe2>(this);
    // Wired once here, because Q_Banco is the dataset this list hands over for every record.
    F_BancoDetalhe->DS_Banco.setDataset(&Q_Banco);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { F_BancoDetalhe->NovoRegistro(*MainTable); }));
}

void TF_BancoTeste2::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    F_BancoDetalhe->AlteraRegistro(*MainTable);
}

void TF_BancoTeste2::B_ExcluiClick() {
    TF_EntryGrid2::B_ExcluiClick();
    // Takes no ready answer: this generation asks each time.
    F_BancoDetalhe->ExcluiRegistro(*MainTable);
}
