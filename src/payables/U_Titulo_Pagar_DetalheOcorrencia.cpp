// The title record window's occurrences ("Ocorrências") and the invoice's due dates
// ("&Vencimentos").
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

// Keeps the list of occurrences recorded on a title and opens the due dates of its invoice. The
// page is built first, then LigaOcorrencias supplies SQL, events and connections, and
// AbreOcorrencias loads the rows for the current title. Adding and deleting may save the title
// first, pass the shared query to F_Titulo_Pagar_Detalhe_Ocorrencia, then reload title and list
// with the title back in edit. The query's events fill new rows and refuse a post or delete by
// throwing Abort. LigaOcorrencias also needs the invoice page built, since it connects
// SpeedButton6.
QWidget* TF_Titulo_Pagar_Detalhe::MontaOcorrencias() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet5"));
    auto* coluna = new QVBoxLayout(aba);
    auto* botoes = new QHBoxLayout;
    b_add_ocorrencia = new QPushButton(tr("Adiciona"), aba);
    b_add_ocorrencia->setObjectName(QStringLiteral("b_add_ocorrencia"));
    b_del_ocorrencia = new QPushButton(tr("Exclui"), aba);
    b_del_ocorrencia->setObjectName(QStringLiteral("b_del_ocorrencia"));
    for (QPushButton* b : {b_add_ocorrencia, b_del_ocorrencia}) {
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    coluna->addLayout(botoes);
    DBGrid4 = new DBGrid(aba);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setDataSource(&DS_HistoricoOcorrencia);
    // The order matters: DBGrid4CellClick reacts to position 4, counted from zero, which is
    // DESCRICAO_OCORRENCIA. A column inserted before it would move the click that opens the
    // observation.
    const std::pair<const char*, QString> colunas[] = {
        {"ID_HISTORICO_OCORRENCIA", tr("Id")}, {"DATA", tr("Data")},          {"USUARIO", tr("Usuário")},
        {"ID_OCORRENCIA_PAGAR", tr("Ocorrência")}, {"DESCRICAO_OCORRENCIA", tr("Descrição")},
        {"COMPLEMENTO", tr("Complemento")},   {"OBSERVACAO_MOSTRAR", tr("Observação")}};
    for (const auto& [campo, titulo] : colunas) DBGrid4->addColumn(QLatin1String(campo), titulo, 110);
    // Rows are added and deleted through the occurrence window, so the grid itself accepts no
    // typing.
    DBGrid4->setReadOnly(true);
    coluna->addWidget(DBGrid4, 1);

    // The grid is the menu's parent and destroys it along with itself.
    auto* PopupMenu4 = new QMenu(DBGrid4);
    auto* Adiciona2 = PopupMenu4->addAction(tr("Adiciona"));
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    auto* Exclui2 = PopupMenu4->addAction(tr("Exclui"));
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona2, Exclui2}) {
        // The widget context limits Insert and Ctrl+Delete to when the grid has the focus, so they
        // keep their usual meaning in the edit fields. The action must also be added to the grid,
        // because the shortcut works only on widgets that hold it.
        a->setShortcutContext(Qt::WidgetShortcut);
        DBGrid4->addAction(a);
    }
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is relative to the grid's viewport, not its frame, so the viewport
    // has to do the mapping or the menu would open offset by the headers.
    connect(DBGrid4, &QWidget::customContextMenuRequested, PopupMenu4,
            [this, PopupMenu4](const QPoint& p) { PopupMenu4->popup(DBGrid4->viewport()->mapToGlobal(p)); });
    // The menu goes through the button, so both share one handler and one enabled state. The
    // delete action works the same way.
    connect(Adiciona2, &QAction::triggered, this, [this] {
        if (b_add_ocorrencia->isEnabled()) b_add_ocorrencia->click();
    });
    connect(Exclui2, &QAction::triggered, this, [this] {
        if (b_del_ocorrencia->isEnabled()) b_del_ocorrencia->click();
    });
    return aba;
}

// One-time setup that must come before the first AbreOcorrencias.
void TF_Titulo_Pagar_Detalhe::LigaOcorrencias() {
    // The left join keeps occurrences that have no logistics record, with a null id that
    // b_del_ocorrenciaClick tests before deleting. The observation is read twice: the first 250
    // characters for the grid, and the whole text for the window opened by a click.
    Q_HistoricoOcorrencia.sql().setLines(
        {QStringLiteral("SELECT H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA, H.USUARIO,"),
         QStringLiteral("       H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,"),
         QStringLiteral("       O.descricao descricao_ocorrencia, O.campo_modificacao, substr(H.observacao, 1, 250) observacao_mostrar,"),
         QStringLiteral("       OL.id_ocorrencia_logistica"),
         QStringLiteral("  FROM zorve_fin.historico_ocorrencia H"),
         QStringLiteral("  JOIN zorve_fin.ocorrencia_pagar O ON O.id_ocorrencia_pagar = H.id_ocorrencia_pagar"),
         QStringLiteral("  LEFT JOIN zorve_fin.ocorrencia_logistica OL ON OL.id_historico_ocorrencia = H.id_historico_ocorrencia"),
         QStringLiteral(" WHERE H.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY H.data_criacao, H.sequencial_titulo_pagar, H.id_historico_ocorrencia")});
    // The query joins several tables, so these statements write only the columns of
    // historico_ocorrencia. The OLD_ prefix stands for the key as it was before editing.
    // DATA_CRIACAO is written on insert but not on update, so editing a row does not change its
    // place in the creation order that deletion depends on.
    Upd_HistoricoOcorrencia = {
        {QStringLiteral("UPDATE /*PRG #4044*/ zorve_fin.historico_ocorrencia SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,"),
         QStringLiteral("       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO,"),
         QStringLiteral("       COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO"),
         QStringLiteral(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA")},
        {QStringLiteral("INSERT /*PRG #4044*/ INTO zorve_fin.historico_ocorrencia (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"),
         QStringLiteral("       SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"),
         QStringLiteral("VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO,"),
         QStringLiteral("        :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)")},
        {QStringLiteral("DELETE /*PRG #4044*/ FROM zorve_fin.historico_ocorrencia"
                        " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA")}};
    Q_HistoricoOcorrencia.setUpdateObject(&Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia.setKeyFields(QStringLiteral("ID_HISTORICO_OCORRENCIA"));
    // The occurrence window works on this same query, so these handlers also apply to what is
    // inserted, posted or deleted through it.
    Q_HistoricoOcorrencia.afterInsert = [this](db::Dataset&) { Q_HistoricoOcorrenciaAfterInsert(); };
    Q_HistoricoOcorrencia.beforePost = [this](db::Dataset&) { Q_HistoricoOcorrenciaBeforePost(); };
    Q_HistoricoOcorrencia.beforeDelete = [this](db::Dataset&) { Q_HistoricoOcorrenciaBeforeDelete(); };
    // One window is created here and reused for every addition and deletion.
    // Q_HistoricoOcorrenciaBeforePost also reaches into it to set the focus, so it must exist
    // before any row is posted.
    F_Titulo_Pagar_Detalhe_Ocorrencia = new TF_Titulo_Pagar_Detalhe_Ocorrencia(this);
    connect(b_add_ocorrencia, &QPushButton::clicked, this, guard([this] { b_add_ocorrenciaClick(); }));
    connect(b_del_ocorrencia, &QPushButton::clicked, this, guard([this] { b_del_ocorrenciaClick(); }));
    connect(DBGrid4, &QAbstractItemView::clicked, this,
            guard([this](const QModelIndex& celula) { DBGrid4CellClick(celula.row(), celula.column()); }));
    connect(SpeedButton6, &QPushButton::clicked, this, guard([this] { SpeedButton6Click(); }));
}

// Loads the occurrences of the current title. Closing and opening again, rather than keeping the
// rows in memory, also brings in the joined columns of a row just added.
void TF_Titulo_Pagar_Detalhe::AbreOcorrencias() {
    Q_HistoricoOcorrencia.close();
    Q_HistoricoOcorrencia.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_HistoricoOcorrencia.open();
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick() {
    const db::Dataset::State estado = MainTable->state();
    // A new title, or one in edit with no settlement date, is saved first, because the occurrence
    // refers to the title by its key. A title with DATA_BAIXA filled in is not saved here.
    if ((estado == db::Dataset::State::Edit && Campo("DATA_BAIXA").isNull()) || estado == db::Dataset::State::Insert) {
        Grava();
        MainTable->edit();
    }
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // An occurrence type can be set to update the title, so the record is read again. The list
    // comes last because AbreOcorrencias takes its key from the title's current record.
    RecarregaTitulo();
    // The title goes back to edit so the user can carry on, unless the reload already left it
    // editable.
    if (!Editando()) MainTable->edit();
    AbreOcorrencias();
}

// Deletes the current occurrence after three checks: the user's general right to delete, the right
// on this occurrence type, and that it does not belong to logistics. Further rules run in the
// beforeDelete event.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick() {
    if (!Q_HistoricoOcorrencia.active() || Q_HistoricoOcorrencia.isEmpty()) return;
    // One query brings both rights. The general one comes from the employee whose user name
    // matches the database session, ignoring case and outer spaces, and the other from a function
    // given the occurrence type.
    db::Query direitos(Data_Base(), {QStringLiteral("SELECT PERMITE_EXCLUIR_OCORRENCIA,"),
                                     QStringLiteral("       ZORVE_FIN.PKG_OCORRENCIA_PAGAR_PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO"),
                                     QStringLiteral("  FROM ZORVE_RH.FUNCIONARIO WHERE UPPER(TRIM(USERNAME)) = UPPER(SESSION_USER)")});
    direitos.paramByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))
        .setValue(Q_HistoricoOcorrencia.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value());
    direitos.open();
    // A session user with no employee row is treated as having no permission. This test comes
    // first because the second field is only meaningful when a row exists.
    if (direitos.isEmpty() || direitos.field(0).asInteger() == 0) {
        Dialogs::information(tr("Usuário não possui permissão para excluir a Ocorrência !"));
        return;
    }
    if (direitos.field(1).asInteger() == 0) {
        Dialogs::error(tr("Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!")
                           .arg(UsuarioBanco()));
        return;
    }
    // Pending changes are saved only after both rights are confirmed, and only for a title in edit
    // without a settlement date. The reload below would otherwise replace what the user had typed.
    if (MainTable->state() == db::Dataset::State::Edit && Campo("DATA_BAIXA").isNull()) {
        Grava();
        MainTable->edit();
    }
    const db::Field& logistica = Q_HistoricoOcorrencia.fieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA"));
    // A null or zero id means the occurrence has no logistics counterpart and can be deleted from
    // here.
    if (!logistica.isNull() && logistica.asFloat() > 0) {
        Dialogs::information(tr("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a "
                                "exclusão pela tela de Ocorrência de Logística.")
                                 .arg(logistica.asString()));
        return;
    }
    F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    if (!Editando()) MainTable->edit();
    AbreOcorrencias();
}

// Fills in what the user does not type. The title's key comes from the current title record, so
// the new row belongs to the title on screen.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert() {
    db::Query& q = Q_HistoricoOcorrencia;
    // The server's clock is read once and serves both dates. At 14:35 on a given day, DATA gets
    // that day at 00:00 and DATA_CRIACAO the full time, which later decides which occurrence is
    // the latest.
    const QDateTime agora = DataServidor();
    q.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).setAsFloat(ProximoSequencial(QStringLiteral("zorve_fin.sq_historico_ocorrencia")));
    q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.fieldByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    q.fieldByName(QStringLiteral("DATA")).setValue(agora.date().startOfDay());
    q.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(agora);
}

// Refuses the post when the user has no permission on the occurrence type or the complement is
// missing. The message is shown first, then Abort stops the post.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost() {
    db::Query& q = Q_HistoricoOcorrencia;
    DBEdit* tipoEdit = F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1;
    auto focaTipo = [tipoEdit] {
        // The focus moves only if the edit can take it, since the query can be posted while the
        // window is not visible.
        if (tipoEdit->isVisible() && tipoEdit->isEnabled()) tipoEdit->setFocus();
    };
    const std::optional<TipoOcorrencia> tipo = TipoOcorrencia::Le(q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value());
    // When no type is found, the permission test is skipped and only the complement is checked.
    if (tipo && tipo->permissao_usuario == 0) {
        Dialogs::error(tipo->MensagemSemPermissao());
        focaTipo();
        throw Abort();
    }
    const db::Field& complemento = q.fieldByName(QStringLiteral("COMPLEMENTO"));
    // Spaces alone count as missing, so "   " is refused just like an empty text.
    if (complemento.isNull() || complemento.asString().trimmed().isEmpty()) {
        Dialogs::warning(tr("Por Favor informe o Complemento!"));
        focaTipo();
        throw Abort();
    }
}

// Occurrences the fixed-day due rule made, and title-updating instructions other than the
// latest, cannot be deleted.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete() {
    db::Query& q = Q_HistoricoOcorrencia;
    // All three conditions must hold: an invoice on the occurrence, origin 'A', and an observation
    // that starts with exactly "(CVF)". The comparison is case-sensitive and looks only at the
    // first five characters, so changing that prefix where it is written would lift this block.
    if (!q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull() &&
        q.fieldByName(QStringLiteral("ORIGEM")).asString() == QStringLiteral("A") &&
        q.fieldByName(QStringLiteral("OBSERVACAO")).asString().left(5) == QStringLiteral("(CVF)")) {
        Dialogs::error(tr("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
                          "Por favor verifique."));
        throw Abort();
    }
    const QVariant atualiza = PesquisaValor(QStringLiteral("zorve_fin.ocorrencia_pagar"), QStringLiteral("CAST(atualiza_titulo AS integer)"),
                                            QStringLiteral("id_ocorrencia_pagar"),
                                            q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value());
    // Types that do not update the title can be deleted in any order. A missing or null flag
    // converts to 0 and is treated the same way.
    if (atualiza.toInt() != 1) return;
    // Only occurrences whose type updates the title count towards the latest, so a newer one of
    // another type does not block the deletion.
    db::Query ultima(Data_Base(), {QStringLiteral("SELECT /*PRG #4044*/ MAX(data_criacao) ult_data_criacao"),
                                   QStringLiteral("  FROM zorve_fin.historico_ocorrencia h, zorve_fin.ocorrencia_pagar o"),
                                   QStringLiteral(" WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar"),
                                   QStringLiteral("   AND h.sequencial_titulo_pagar = :sequencial_titulo_pagar AND o.atualiza_titulo = 1")});
    ultima.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    ultima.open();
    // With updating occurrences created at 10:00 and 10:05, deleting the first is refused and
    // deleting the second is allowed, after which the first becomes the latest. The times are
    // compared for equality, so DATA_CRIACAO must keep the precision stored in the database.
    if (ultima.field(0).isNull() || ultima.field(0).asDateTime() == q.fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime()) return;
    Dialogs::error(tr("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                      "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."));
    throw Abort();
}

// Opens the full observation of the clicked row. The row number comes from the click, so the text
// read is that of the cell the user pointed at.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(int linha, int coluna) {
    if (coluna != 4 || !Q_HistoricoOcorrencia.active() || linha < 0) return;
    const QString observacao = DBGrid4->valueAt(linha, QStringLiteral("OBSERVACAO_MOSTRAR")).toString();
    // The shortened text is enough to tell whether there is anything to show. A blank one opens no
    // window.
    if (observacao.trimmed().isEmpty()) return;
    TF_Titulo_Pagar_Ocorrencia janela(this);
    // Uses the whole OBSERVACAO here, as the grid's version ends at 250 characters.
    janela.mObservacao->appendPlainText(DBGrid4->valueAt(linha, QStringLiteral("OBSERVACAO")).toString());
    showModal(&janela);
}

// Returns the invoice the title belongs to, or 0 when there is none. The title's own link takes
// precedence over the due rows.
int TF_Titulo_Pagar_Detalhe::NotaDoTitulo() const {
    if (!Campo("SEQUENCIAL_NOTA_ENTRADA").isNull()) return static_cast<int>(Campo("SEQUENCIAL_NOTA_ENTRADA").asInteger());
    // Several invoices can have due rows on one title, and MIN picks the lowest key: 70 and 52
    // give 52. With no due rows MIN is null, which toInt turns into 0. The cast gives an integer
    // that fits the int returned here.
    return PesquisaValor(QStringLiteral("ZORVE_MAT.VENCIMENTOS_NOTA"), QStringLiteral("CAST(MIN(SEQUENCIAL_NOTA_ENTRADA) AS integer)"),
                         QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Campo("SEQUENCIAL_TITULO_PAGAR").value())
        .toInt();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click() {
    const int nota = NotaDoTitulo();
    // Keys start at 1 for this purpose, so a title without an invoice simply opens nothing.
    if (nota < 1) return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada janela(this);
    // The key is handed over before the window is shown, so it is known by the time the window
    // runs.
    janela.pb_Sequencial_Nota_Entrada = nota;
    showModal(&janela);
}
