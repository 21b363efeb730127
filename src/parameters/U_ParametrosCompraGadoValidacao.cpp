// The checks a parameters row passes before it is posted, in the order the user meets
// them: the first that fails tells why, moves the focus where the fix is typed, and refuses.
#include "framework/C_DataModule_Library.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/Dialogs.h"

#include <QWidget>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// The detail window's control of that name, when the window is open, has it and it could
// take the focus (shown on the page on view, enabled).
QWidget* controleFocavel(const char* nome) {
    // The checks also run while no detail window is open. A null answer here then means no focus
    // move, and for check 20 it means the category is not checked at all.
    if (!F_ParametrosCompraGadoDetalhe) return nullptr;
    auto* controle = F_ParametrosCompraGadoDetalhe->controle(nome);
    // isVisible() is false for a control whose parent is hidden, so one on a tab page not on view
    // gives null even though it exists. Check 20 uses this same answer as its test of what the
    // user sees.
    return controle && controle->isVisible() && controle->isEnabled() ? controle : nullptr;
}

// Moving the focus is a courtesy. When the control can't take it, nothing happens and the refusal
// goes on as before.
void focaSePuder(const char* nome) {
    if (QWidget* controle = controleFocavel(nome)) controle->setFocus();
}

// Ends the post by throwing Abort, so the checks need no else or return after calling it: the
// lines below a refused condition can rely on that condition being false. The empty second
// argument leaves the title to the dialog.
[[noreturn]] void recusa(void (*caixa)(const QString&, const QString&), const QString& mensagem,
                         const char* foco = nullptr) {
    caixa(mensagem, {});
    // The focus moves after the message and before the throw, as nothing after the throw would
    // run.
    if (foco) focaSePuder(foco);
    throw Abort();
}

}  // namespace

// Returns the query prepared but not opened, so that the caller chooses between opening it alone
// and sending it with others in one round trip. The caller owns it.
std::unique_ptr<db::Query> ConsultaTipoImposto(qint64 codigo_tipo_imposto) {
    auto q = std::make_unique<db::Query>(Data_Base(),
                                         QStringList{QStringLiteral("SELECT /*PRG #6101*/ t.codigo_tipo_imposto, t.entrada, t.descricao "),
                                                     QStringLiteral("  FROM zorve_fis.tipo_imposto t"),
                                                     QStringLiteral(" WHERE t.codigo_tipo_imposto = :codigo_tipo_imposto ")});
    q->paramByName(QStringLiteral("codigo_tipo_imposto")).setAsFloat(static_cast<double>(codigo_tipo_imposto));
    return q;
}

// Judges a query that must already be open for the same code. The order decides the answer: code 3
// with entrada 0 gives NaoEntrada, code 3 with entrada 1 gives Invalido, and code 5 with entrada 1
// gives Aceito. The empty test comes first because the next one reads a field of the row.
TipoImpostoRecusa TestaTipoImposto(qint64 codigo_tipo_imposto, const db::Query& q) {
    if (q.isEmpty()) return TipoImpostoRecusa::NaoCadastrado;
    if (q.fieldByName(QStringLiteral("entrada")).asInteger() == 0) return TipoImpostoRecusa::NaoEntrada;
    // Codes 1 to 4 are refused even when they are registered as entry types.
    if (codigo_tipo_imposto >= 1 && codigo_tipo_imposto <= 4) return TipoImpostoRecusa::Invalido;
    return TipoImpostoRecusa::Aceito;
}

// The same test for a caller with no query at hand, at the cost of a round trip of its own. The
// query is closed with the function, so only the verdict leaves it.
TipoImpostoRecusa TestaTipoImposto(qint64 codigo_tipo_imposto) {
    const std::unique_ptr<db::Query> q = ConsultaTipoImposto(codigo_tipo_imposto);
    q->open();
    return TestaTipoImposto(codigo_tipo_imposto, *q);
}

// Runs in three stages: prepare the reads, open them together, then go through the checks. Besides
// refusing, it fills or clears columns derived from others (the ICMS group sequential, the label
// form code, the API description). A value changed before a later check refuses stays changed in
// the row being edited.
void TF_ParametrosCompraGado::MainTableBeforePost() {
    // Noted before the reads and the TFSA post below, so that it tells whether a transaction was
    // already open when this post began.
    postEmTransacao_ = Data_Base().inTransaction();
    db::Query& P = MainTable;
    // Gives the live field and not a copy, so a column cleared or set by one check is seen that
    // way by the checks after it.
    auto campo = [&P](const char* nome) -> db::Field& { return P.fieldByName(QLatin1String(nome)); };
    auto vazio = [&](const char* nome) { return campo(nome).isNull(); };
    auto inteiro = [&](const char* nome) { return campo(nome).asInteger(); };
    // Marked means exactly 1. A column that also takes other values, such as
    // UTILIZA_CLASS_AUTO_CARCACA with its 2, has to be compared through inteiro instead.
    auto marcado = [&](const char* nome) { return inteiro(nome) == 1; };
    // Compares as a decimal, so 0 and 0.00 both count as not informed. Use vazio where zero is an
    // acceptable value.
    auto zeroOuVazio = [&](const char* nome) { return vazio(nome) || campo(nome).asDecimal() == Decimal(); };
    // Reuses a query that belongs to the window. It is closed first so that open() runs it again
    // with the new parameter instead of keeping the rows of the previous call. The result tells
    // whether a row came back.
    auto abre = [](db::Query& q, const char* parametro, const QVariant& valor) {
        q.close();
        q.paramByName(QLatin1String(parametro)).setValue(valor);
        q.open();
        return !q.isEmpty();
    };

    // The reads of the checks below, made from the row as the chain finds it (no check changes
    // a column a later read takes its value from) and sent together in one round trip; each
    // check then runs in its order on what came back. The reads of rarer cases stay with their
    // checks: the return category when it changed, the commitments of the unified chart, the
    // settlement occurrence, the active categories where the user sees them.
    std::vector<db::Query*> juntas;
    // Keeps a plain pointer for the joint opening and hands ownership back to the caller. Handing
    // on the unique_ptr does not move the query itself, so the pointer stays good as long as the
    // caller's variable lives, which must be until openTogether has run.
    auto junta = [&juntas](std::unique_ptr<db::Query> q) {
        juntas.push_back(q.get());
        return q;
    };
    // Builds a query with its parameters bound but does not open it. Passed through junta it joins
    // the round trip; left out, it would reach its check unopened.
    auto consulta = [](const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
        auto q = std::make_unique<db::Query>(Data_Base(), sql);
        for (const auto& [nome, valor] : valores) q->paramByName(QLatin1String(nome)).setValue(valor);
        return q;
    };
    // Read even when the code is empty: a null compared with = matches no row, so check 1 finds
    // the query empty and passes. That is why its pointer needs no null test there.
    const std::unique_ptr<db::Query> ocorrencia = junta(consulta(
        {QStringLiteral(" Select p.codigo_ocorrencia, "), QStringLiteral("        p.deduzir_acerto "),
         QStringLiteral("   From ZORVE_PEC.OCORRENCIA p "), QStringLiteral("  where p.CODIGO_OCORRENCIA = :codigo_ocorrencia ")},
        {{"codigo_ocorrencia", campo("TFSA_CODIGO_OCORRENCIA").value()}}));
    // Each column goes with the control that receives the focus when its layout is refused. The
    // position here is also the index into layout[].
    const std::pair<const char*, const char*> layouts[] = {{"ID_LAYOUT_ETQ_ABATE", "dbLayoutAbate"},
                                                           {"LAYOUT_ETIQUETA_CLASSIFICACAO", "DBEdit22"}};
    // An entry stays null when its column is empty, and checks 2 and 3 take that as nothing to
    // verify.
    std::unique_ptr<db::Query> layout[2];
    for (size_t i = 0; i < 2; ++i)
        if (!vazio(layouts[i].first)) layout[i] = junta(ConsultaLayoutExportacao(campo(layouts[i].first).asFloat()));
    // Null exactly when the code is empty. Check 15 tests the same condition before using the
    // pointer, so the two conditions must change together.
    std::unique_ptr<db::Query> grupoIcms;
    if (!vazio("CODIGO_GRUPO_ICMS"))
        grupoIcms = junta(consulta({QStringLiteral("SELECT /*PRG# 1733*/ sequencial_grupo_icms SEQUENCIAL FROM ZORVE_VEN.Grupo_Icms "),
                                    QStringLiteral("WHERE (Codigo_Grupo_Icms = :cod_grupo_icms)")},
                                   {{"cod_grupo_icms", campo("CODIGO_GRUPO_ICMS").asInteger()}}));
    // rotulo opens the refusal message of check 19 and local closes it on a line of its own,
    // telling where the category is typed.
    struct Categoria19 {
        const char* coluna;
        const char* rotulo;
        const char* local;
    };
    // QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated by tr() when the
    // message is built. The context must stay the class name, or tr() would not find the
    // translations.
    const Categoria19 categorias19[] = {
        {"CATEGORIA_A_PRAZO", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria A Prazo"),
         QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. ")},
        {"CATEGORIA_A_VISTA", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria A Vista"),
         QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. ")},
        {"CATEGORIA_DEVOLUCAO_ENTRADA", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria de Devolução"),
         QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. ")},
    };
    // Matched to categorias19 by position. All three are read whatever the columns hold, so check
    // 19 can use them without a null test.
    std::unique_ptr<db::Query> naturezas[3];
    for (size_t i = 0; i < 3; ++i)
        naturezas[i] = junta(consulta(
            {QStringLiteral("SELECT /*PRG #6101*/ PNO.ID_PARAMETROS_NAT_OPERACAO, PNO.CODIGO_EMPRESA, PNO.SEQUENCIAL_CATEGORIA_ENTRADA"),
             QStringLiteral("  FROM ZORVE_PEC.PARAMETROS_NATUREZA_OPERACAO PNO"),
             QStringLiteral(" WHERE PNO.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
             QStringLiteral("AND PNO.CODIGO_EMPRESA = :CODIGO_EMPRESA")},
            {{"SEQUENCIAL_CATEGORIA_ENTRADA", campo(categorias19[i].coluna).asFloat()},
             {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").asFloat()}}));
    // This order fixes the index of each query in tiposImposto. verificaTipoImposto looks the
    // column up here by name, so a tax type added to the checks must be added here too, and the
    // array and its loop enlarged.
    const char* const colunasTipoImposto[] = {"TIPO_IMPOSTO_FUNRURAL", "TIPO_IMPOSTO_CONTRIBUICAO_PREV", "TIPO_IMPOSTO_GILRAT",
                                              "TIPO_IMPOSTO_SENAR"};
    std::unique_ptr<db::Query> tiposImposto[4];
    for (size_t i = 0; i < 4; ++i)
        if (!vazio(colunasTipoImposto[i])) tiposImposto[i] = junta(ConsultaTipoImposto(inteiro(colunasTipoImposto[i])));
    // Stays null when no unit is informed, which is how check 22 knows there is nothing to test.
    std::unique_ptr<db::Query> unidade;
    if (!vazio("UNIDADE_MEDIDA_NOTA_ENTRADA"))
        unidade = junta(consulta({QStringLiteral(" select visivel_faturamento_entrada "),
                                  QStringLiteral("   from zorve_mat.unidade_medida u "),
                                  QStringLiteral("  where codigo_unidade_medida = :codigo_unidade_medida ")},
                                 {{"codigo_unidade_medida", campo("UNIDADE_MEDIDA_NOTA_ENTRADA").asString()}}));
    // Read only for version 2 with an id that is neither empty nor zero. That is the case of the
    // last branch of check 37, which uses the pointer without testing it, so both conditions must
    // stay equal.
    std::unique_ptr<db::Query> api;
    if (inteiro("UTILIZA_CLASS_AUTO_CARCACA") == 2 && !zeroOuVazio("ID_API_CLASS_AUTO_CARCACA"))
        api = junta(consulta({QStringLiteral("SELECT I.NOME "), QStringLiteral("  FROM ZORVE_MAT.INTEGRACAO_API I"),
                              QStringLiteral(" WHERE I.ID_INTEGRACAO_API = :ID_INTEGRACAO_API")},
                             {{"ID_INTEGRACAO_API", campo("ID_API_CLASS_AUTO_CARCACA").value()}}));
    // From here on the gathered queries are open and the checks may read them. A query added to
    // the list after this call would not be opened.
    db::Query::openTogether(juntas);

    // 1: the TFSA occurrence must deduct from the settlement, whether TFSA is used or not.
    if (!ocorrencia->isEmpty() && ocorrencia->fieldByName(QStringLiteral("deduzir_acerto")).asInteger() == 0)
        recusa(Dialogs::warning, tr("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique"));
    // 2, 3: label layouts must be active.
    for (size_t i = 0; i < 2; ++i) {
        const auto [coluna, edit] = layouts[i];
        // The pointer is tested first because an empty column has no query. The message shows the
        // layout number the user typed.
        if (layout[i] && LayoutExportacaoAtivo(*layout[i]) == 0)
            recusa(Dialogs::error, tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(campo(coluna).asString()), edit);
    }
    if (marcado("UTILIZA_DESCLASSIFICACAO_BANDA") && campo("METODO_IDENTIFICA_ANIMAL_ABATE").asString() == QLatin1String("C"))
        recusa(Dialogs::warning, tr("Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não "
                                    "é possível utilizar o \"Controle Desclassificação por Banda\"!"));
    // With both together refused here, at most one of the two blocks that demand the Fundepec and
    // Fundeinfra fields further down can run.
    if (marcado("DESCONTAR_FUNDEPEC") && marcado("DESCONTAR_FUNDEINFRA"))
        recusa(Dialogs::warning, tr("Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!."));
    if (marcado("UTILIZA_WORKFLOW_PRECO_ACERTO") && vazio("FORMA_CONTROLE_WORKFLOW_ACERTO"))
        recusa(Dialogs::warning, tr("Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento"));
    // Zero counts as missing here, unlike the workflow check above, where only an empty field is
    // refused.
    if (marcado("UTILIZA_TOLERANCIA_DESCL_IDADE") && zeroOuVazio("TOLERANCIA_MES"))
        recusa(Dialogs::warning, tr("Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - "
                                    "Ponto de Controle - Ponto de Controle #1"));
    // Check 1 looked only at the occurrence that was informed. The duty to inform one comes from
    // this flag and is tested here.
    if (marcado("TFSA_UTILIZA") && vazio("TFSA_CODIGO_OCORRENCIA"))
        recusa(Dialogs::warning, tr("Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA"));
    if (marcado("TFSA_UTILIZA") && vazio("TFSA_CODIGO_INDICE"))
        recusa(Dialogs::warning, tr("Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA"));
    if (vazio("LOCAL_RECEBIMENTO_ANIMAIS"))
        recusa(Dialogs::warning, tr("Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala."));
    // Four characters are refused and five accepted. The empty field was dealt with just before,
    // so it gets its own message and not the one about length.
    if (campo("LOCAL_RECEBIMENTO_ANIMAIS").asString().size() < 5)
        recusa(Dialogs::warning, tr("Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres."));
    // 12: the return's order category, when it is new or changed.
    {
        db::Field& categoria = campo("CATEGORIA_DEVOLUCAO_SAIDA");
        // A new row counts as changed whatever it holds. In an existing row a category left as it
        // was is not checked again, so the other parameters can be saved whatever the category's
        // present state.
        const bool mudou = P.state() == db::Dataset::State::Insert || categoria.value() != categoria.oldValue();
        if (mudou && !ValidaCategoriaPedidoAtiva(categoria.asInteger())) throw Abort();
    }
    // 13: with the unified chart of accounts the commitments are the company's analytic accounts.
    if (F_ParametrosCompraGadoDetalhe && F_ParametrosCompraGadoDetalhe->plano_contas_unificado == 1) {
        // opcional lets an empty column pass without a lookup. An account without it is looked up
        // even when its column is empty.
        struct Conta {
            const char* coluna;
            bool opcional;
            const char* mensagem;
        };
        const Conta contas[] = {
            {"EMPENHO_FUNRURAL", false,
             QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")},
            {"EMPENHO_TRANSFERENCIA", true,
             QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")},
            {"EMPENHO_ADIANTAMENTO", false,
             QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")},
            {"EMPENHO_ADIANTAMENTO_ICMS", false,
             QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")},
        };
        for (const Conta& c : contas) {
            if (c.opcional && vazio(c.coluna)) continue;
            // Q_Empenho is shared by the accounts of this loop, so it is closed before each new
            // pair of parameters and run again. The first account without a row ends the post.
            Q_Empenho.close();
            Q_Empenho.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(campo("CODIGO_EMPRESA").asFloat());
            Q_Empenho.paramByName(QStringLiteral("CODIGO_EMPENHO")).setValue(campo(c.coluna).value());
            Q_Empenho.open();
            if (Q_Empenho.isEmpty()) recusa(Dialogs::error, tr(c.mensagem));
        }
    }
    // The validation is a method of the detail window, so it is called only while that window is
    // open and the flag is marked. This spot shows no message of its own when it fails.
    if (marcado("SOMA_DEVOLUCAO_NOTA_ENTRADA") && F_ParametrosCompraGadoDetalhe &&
        !F_ParametrosCompraGadoDetalhe->ValidarOcorrenciaAcerto(campo("CODIGO_OCORRENCIA_DEV_PFISICA").asFloat()))
        throw Abort();
    // 15: the ICMS group typed by its code.
    if (vazio("CODIGO_GRUPO_ICMS")) {
        // The sequential is derived from the typed code, so it is cleared with it. Testing the
        // empty code first also keeps the next branch from using a null grupoIcms.
        campo("SEQUENCIAL_GRUPO_ICMS").clear();
    } else if (!grupoIcms->isEmpty()) {
        campo("SEQUENCIAL_GRUPO_ICMS").setValue(grupoIcms->fieldByName(QStringLiteral("SEQUENCIAL")).value());
    }
    if (marcado("UTILIZA_END_CLASS_FINAL") && vazio("CODIGO_ALMOXARIFADO_PADRAO"))
        recusa(Dialogs::error, tr("Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! "));
    if (marcado("UTILIZA_BONIFICACAO_RCM")) {
        // Only an empty field is refused here, so a zero passes. The four fields are tested one by
        // one so that the message names the first one missing.
        if (vazio("RCM_MINIMO")) recusa(Dialogs::error, tr("É necessário informar um valor para o RCM Mínimo! "));
        if (vazio("RCM_MAXIMO")) recusa(Dialogs::error, tr("É necessário informar um valor para o RCM Máximo! "));
        if (vazio("INDICE_BONIFICACAO_MIN"))
            recusa(Dialogs::error, tr("É necessário informar uma aliquota para o Índice de Bonificação Mínimo! "));
        if (vazio("INDICE_BONIFICACAO_MAX"))
            recusa(Dialogs::error, tr("É necessário informar uma aliquota para o Índice de Bonificação Máximo! "));
    }
    // 18: the label printing form, stored as its code.
    {
        // The text must match exactly, accents and case included: "Traseiro/Dianteiro" gives TD,
        // while an empty or different text gives no code and is refused. "Única" needs
        // QStringLiteral because QLatin1String would read the UTF-8 bytes of its accent as
        // separate characters.
        const QString forma = campo("DESCRICAO_FORMA_IMPRESSAO_ETQ").asString();
        const QString codigo = forma == QStringLiteral("Única")                   ? QStringLiteral("UN")
                               : forma == QLatin1String("Traseiro/Dianteiro")    ? QStringLiteral("TD")
                               : forma == QLatin1String("Traseiro/PA/Dianteiro") ? QStringLiteral("TP")
                                                                                  : QString();
        if (codigo.isEmpty()) {
            // Calls the dialog directly because this message has a title of its own, and recusa
            // passes none.
            Dialogs::warning(tr("O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:\r"
                                "-> Única\r\n-> Traseiro/Dianteiro\r-> Traseiro/PA/Dianteiro"),
                             tr(".:: Advertência ::."));
            throw Abort();
        }
        // Overwrites the stored code on every post, so the description is what decides and an
        // earlier code can't disagree with it.
        campo("FORMA_IMPRESSAO_ETIQUETA").setAsString(codigo);
    }
    // 19: entry categories the company's nature-of-operation rules already use.
    for (size_t i = 0; i < 3; ++i)
        if (!naturezas[i]->isEmpty())
            recusa(Dialogs::error, tr(categorias19[i].rotulo) +
                                       tr(" Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique") +
                                       u'\r' + tr(categorias19[i].local));
    // 20: active entry categories, checked only where the user sees the category.
    {
        struct Categoria {
            const char* coluna;
            const char* edit;
            const char* mensagem;
        };
        // The control named here serves twice: it decides whether the category is checked and it
        // receives the focus on refusal.
        const Categoria categorias[] = {
            {"CATEGORIA_A_PRAZO", "DBEdit6", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria a Prazo informada não está ativa! ")},
            {"CATEGORIA_A_VISTA", "DBEdit7", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria a Vista informada não está ativa! ")},
            {"CATEGORIA_COMPLEMENTO", "DBEdit2", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria de Complemento informada não está ativa! ")},
            {"CATEGORIA_DEVOLUCAO_ENTRADA", "DBEdit29", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Categoria de Devolução de Entrada informada não está ativa! ")},
        };
        for (const Categoria& c : categorias) {
            // An empty category or one out of view passes without a query. With the window closed
            // no control is found, so the whole loop passes.
            if (vazio(c.coluna) || !controleFocavel(c.edit)) continue;
            const bool existe = abre(Q_validaCategoriaAtiva, "sequencial_categoria_entrada", campo(c.coluna).value());
            // The row test comes first because field(0) is read only when there is a row. A
            // category not found is refused with the same message as an inactive one.
            if (!existe || Q_validaCategoriaAtiva.field(0).asInteger() == 0) recusa(Dialogs::error, tr(c.mensagem), c.edit);
        }
    }
    // 21, 34-36: a tax type that is refused by the test or repeats another is cleared.
    struct TipoImposto {
        // The two messages answer NaoCadastrado and NaoEntrada. The text for Invalido is common to
        // the four types and is kept in the switch.
        const char* coluna;
        const char* naoCadastrado;
        const char* naoEntrada;
    };
    const TipoImposto TipoImpostoFunrural{"TIPO_IMPOSTO_FUNRURAL",
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto Funrural/Descontos não cadastrado !"),
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto Funrural/Descontos não é do tipo entrada !")};
    const TipoImposto TipoImpostoContribuicao{"TIPO_IMPOSTO_CONTRIBUICAO_PREV",
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto Contribuição Previdenciária não cadastrado !"),
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto Contribuição Previdenciária não é do tipo entrada !")};
    const TipoImposto TipoImpostoGilrat{"TIPO_IMPOSTO_GILRAT",
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto GILRAT não cadastrado !"),
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto GILRAT não é do tipo entrada !")};
    const TipoImposto TipoImpostoSenar{"TIPO_IMPOSTO_SENAR",
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto SENAR não cadastrado !"),
        QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto SENAR não é do tipo entrada !")};
    // Tests the type itself first and then compares it with the others, so an unregistered type is
    // reported as such even when it is also repeated. With Funrural 12 and GILRAT 12, checking
    // GILRAT clears GILRAT and leaves Funrural as it is.
    auto verificaTipoImposto = [&](const TipoImposto& t,
                                   std::initializer_list<std::pair<const char*, const char*>> diferenteDe) {
        if (vazio(t.coluna)) return;
        // The column is cleared before recusa, which throws. The next post then finds it empty and
        // leaves this check at once, unless the user has typed another type.
        auto recusaLimpando = [&](const QString& mensagem) {
            campo(t.coluna).clear();
            recusa(Dialogs::error, mensagem);
        };
        // Compares the names as text, since a string_view is on one side; two plain pointers would
        // be compared by address. The query found is not null, because it was read under the same
        // condition that let the check come this far.
        const auto lida = std::find(std::begin(colunasTipoImposto), std::end(colunasTipoImposto), std::string_view(t.coluna));
        switch (TestaTipoImposto(inteiro(t.coluna), *tiposImposto[lida - std::begin(colunasTipoImposto)])) {
        case TipoImpostoRecusa::NaoCadastrado: recusaLimpando(tr(t.naoCadastrado)); break;
        case TipoImpostoRecusa::NaoEntrada: recusaLimpando(tr(t.naoEntrada)); break;
        case TipoImpostoRecusa::Invalido: recusaLimpando(tr("Tipo Imposto inválido !")); break;
        case TipoImpostoRecusa::Aceito: break;
        }
        // An empty type is never a repetition, so several may be left blank together.
        for (const auto& [outro, mensagem] : diferenteDe)
            if (!vazio(outro) && inteiro(outro) == inteiro(t.coluna)) recusaLimpando(tr(mensagem));
    };
    // Funrural has nothing to be compared with and goes first, so the later types are compared
    // with a value already accepted.
    verificaTipoImposto(TipoImpostoFunrural, {});
    // 22: the unit of measure of incoming invoices.
    if (unidade) {
        // A unit that is not registered has no row, so this must be refused before the next test
        // reads the first column.
        if (unidade->isEmpty()) recusa(Dialogs::warning, tr("Atenção Unidade de Medida Nota Entrada não cadastrada!"));
        if (unidade->field(0).asInteger() == 0)
            recusa(Dialogs::warning, tr("Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!"));
    }
    if (marcado("UTILIZA_DESCONTO_DEFAULT_PRECO") && zeroOuVazio("PERC_DESCONTO_ACERTO_PRECO"))
        recusa(Dialogs::warning, tr("É Necessário Informar um Percentual de Desconto para o Acerto!"), "edtPercentualDescontoAbate");
    if (marcado("UTILIZA_VALIDADE_OC") && zeroOuVazio("DIAS_VALIDADE_OC"))
        recusa(Dialogs::warning, tr("É Necessário Informar uma quantidade de dias para Validade!"), "edtDiasValidadeOC");
    {
        // Adds the five flags as numbers, which counts the marked ones as long as each holds 0 or
        // 1. Three marked give 3 and pass; only 0 and 5 are refused.
        qint64 resumos = 0;
        for (const char* r : {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO",
                              "EXIBIR_RESUMO_ABATE_ESPECIE", "EXIBIR_RESUMO_ABATE_CLASSIF"})
            resumos += inteiro(r);
        if (resumos == 5)
            recusa(Dialogs::warning, tr("Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, "
                                        "Marque no Máximo Quatro!"));
        if (resumos == 0) recusa(Dialogs::warning, tr("É Necessário Marcar ao Menos um Resumo de Abate!"));
    }
    if (campo("RENDIMENTO_PADRAO_CARCACA").asDecimal() < Decimal())
        recusa(Dialogs::warning, tr("ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique."));
    // 28: the TFSA row being typed goes with the parameters.
    if (F_ParametrosCompraGadoDetalhe && F_ParametrosCompraGadoDetalhe->Q_TFSA && F_ParametrosCompraGadoDetalhe->Q_TFSA->isEditing())
        F_ParametrosCompraGadoDetalhe->Q_TFSA->post();
    // The flag makes all four fields compulsory. One message covers them all, so the loop stops at
    // the first one empty without naming it.
    if (marcado("INFORMAR_ANIMAIS_MORTOS"))
        for (const char* c : {"TIPIFICACAO_MORTOS", "QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "QUALIDADE_SEQUESTRO"})
            if (vazio(c))
                recusa(Dialogs::warning, tr("Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não "
                                            "foram informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique."));
    if (marcado("DESCONTAR_FUNDEPEC")) {
        // Tests the text and not only for null, so an empty string also counts as missing. The
        // alíquota is treated the same way, which lets a typed zero through.
        if (campo("DESCRICAO_CAMPO_FUNDEPEC").asString().isEmpty())
            recusa(Dialogs::information, tr("É necessário informar a Descrição do Campo Fundepec!"), "edtDescricaoCampo");
        if (campo("ALIQUOTA_FUNDEPEC").asString().isEmpty())
            recusa(Dialogs::information, tr("É necessário informar a Alíquota Fundepec!"), "edtAliquotaFundepec");
        if (campo("TIPO_IMPOSTO_FUNDEPEC").asString().isEmpty())
            recusa(Dialogs::information, tr("É necessário informar o Tipo Imposto Fundepec!"), "edtTipoImpostoFundepec");
    }
    if (marcado("DESCONTAR_FUNDEINFRA")) {
        if (campo("DESCRICAO_CAMPO_FUNDEINFRA").asString().isEmpty())
            recusa(Dialogs::information, tr("É necessário informar a Descrição do Campo Fundeinfra!"), "edtDescricaoCampoFundeinfra");
        if (campo("ALIQUOTA_FUNDEINFRA").asString().isEmpty())
            recusa(Dialogs::information, tr("É necessário informar a Alíquota Fundeinfra!"), "edtAliquotaFundeinfra");
        if (campo("TIPO_IMPOSTO_FUNDEINFRA").asString().isEmpty())
            recusa(Dialogs::information, tr("É necessário informar o Tipo Imposto Fundeinfra!"), "edtTipoImpostoFundeinfra");
    }
    // 32, 33: each Funrural rate is the sum of its shares, compared as values (2.30 is 2.3).
    if (campo("FUNRURAL_PESSOA_FISICA").asDecimal() != campo("FUNRURAL_PF_TOTAL").asDecimal())
        recusa(Dialogs::warning, tr("Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da "
                                    "Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota"));
    // The total is taken as the row holds it and not added up here, so it must be up to date
    // before the post. A rate of 1.50 with a total of 1.5 passes; 1.5 with 1.3 is refused.
    if (campo("FUNRURAL_PESSOA_JURIDICA").asDecimal() != campo("FUNRURAL_PJ_TOTAL").asDecimal())
        recusa(Dialogs::warning, tr("Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da "
                                    "Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota"));
    // The order of these last calls decides which of two equal types is cleared: the one checked
    // later, since it is compared with types that have already passed.
    verificaTipoImposto(TipoImpostoContribuicao,
                        {{"TIPO_IMPOSTO_FUNRURAL", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.")}});
    verificaTipoImposto(TipoImpostoGilrat,
                        {{"TIPO_IMPOSTO_CONTRIBUICAO_PREV", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.")},
                         {"TIPO_IMPOSTO_FUNRURAL", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.")}});
    verificaTipoImposto(TipoImpostoSenar,
                        {{"TIPO_IMPOSTO_GILRAT", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.")},
                         {"TIPO_IMPOSTO_FUNRURAL", QT_TRANSLATE_NOOP("TF_ParametrosCompraGado", "Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.")}});
    // 37: the outside API of the automated carcass classification, only with version 2.
    if (inteiro("UTILIZA_CLASS_AUTO_CARCACA") != 2) {
        // Any other version drops the API without a message, so that the row does not keep a
        // choice that no longer applies.
        campo("ID_API_CLASS_AUTO_CARCACA").clear();
        campo("DESC_API_CLASS_AUTO_CARCACA").clear();
    } else if (zeroOuVazio("ID_API_CLASS_AUTO_CARCACA")) {
        // Turns a zero id into an empty one and drops the description with it before refusing, so
        // the window doesn't go on showing the name of an API that isn't chosen.
        campo("ID_API_CLASS_AUTO_CARCACA").clear();
        campo("DESC_API_CLASS_AUTO_CARCACA").clear();
        recusa(Dialogs::error, tr("Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!"));
    } else {
        if (api->isEmpty()) {
            // Only the description is cleared; the id stays as typed for the user to correct.
            campo("DESC_API_CLASS_AUTO_CARCACA").clear();
            recusa(Dialogs::error, tr("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!"));
        }
        // Takes the name just read in place of whatever the row had, so the description agrees
        // with the id even if the id was changed or the API renamed.
        campo("DESC_API_CLASS_AUTO_CARCACA").setValue(api->field(0).value());
    }
}
