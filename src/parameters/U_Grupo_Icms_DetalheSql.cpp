// The item statements of the ICMS group record window, from one list of the item's columns
// in the order the table has them.
#include "parameters/U_Grupo_Icms_Detalhe.h"

namespace {

// Produces the insert, update and delete texts as lists of SQL lines. The insert and the update
// both walk kColunas, and valor turns each entry into the expression for its parameter, choosing
// by the entry's Forma and by the command being built. The update and the delete find their row
// through the shared kChave. A new column therefore needs one entry in the table and a new count
// in the assertion, and both statements pick it up.
enum class Forma {
    Valor,           // :COLUNA
    Maiusculas,      // UPPER(TRIM(:COLUNA))
    ZeroSempre,      // NVL(:COLUNA, 0) in both statements
    ZeroAoIncluir,   // NVL(:COLUNA, 0) in the insert only
    UAoAlterar,      // NVL(:COLUNA, 'U') in the update only
    NAoAlterar,      // NVL(:COLUNA, 'N') in the update only
    NoveAoAlterar,   // NVL(:COLUNA, 9) in the update only
};

// The name is used for both the column and its parameter, and goes into the SQL as it stands,
// without quoting. The unnamed namespace keeps this type apart from the Coluna of the report.
struct Coluna {
    const char* nome;
    Forma forma;
};

// A column marked Valor stores a null parameter as null; the other forms, Maiusculas aside,
// replace null in one or both statements.
constexpr Coluna kColunas[] = {
    {"SEQUENCIAL_ITEM_GRUPO_ICMS", Forma::Valor},
    {"DESTINO", Forma::Maiusculas},
    {"SEQUENCIAL_GRUPO_ICMS", Forma::Valor},
    {"CODIGO_NATUREZA_OPERACAO", Forma::Valor},
    {"SEQUENCIAL_CATEGORIA_PEDIDO", Forma::Valor},
    {"CODIGO_SITUACAO_TRIBUTARIA", Forma::Valor},
    {"ALIQUOTA", Forma::Valor},
    {"REDUCAO", Forma::Valor},
    {"OBSERVACAO", Forma::Valor},
    {"GERA_COMISSAO", Forma::Valor},
    {"GERA_CONTAS_RECEBER", Forma::Valor},
    {"GERA_SAIDA_ESTOQUE", Forma::Valor},
    {"MARGEM_LUCRO", Forma::ZeroSempre},
    {"REDUCAO_SUBSTITUICAO", Forma::ZeroSempre},
    {"ICMS_INTERNO", Forma::ZeroSempre},
    {"ANULACAO_PROPORCIONAL", Forma::ZeroSempre},
    {"REGIME_RICMS_DECRETO_49113", Forma::Valor},
    {"DESCONTO_SUFRAMA", Forma::Valor},
    {"EMPRESA_LOCAL_RETENCAO", Forma::Valor},
    {"ESPECIE_RETENCAO", Forma::Valor},
    {"GERAR_TITULO_PAGAR_RETENCAO", Forma::Valor},
    {"FORNECEDOR_RETENCAO", Forma::Valor},
    {"OBJETO_CUSTO_RETENCAO", Forma::Valor},
    {"ALIQUOTA_CREDITO_PRESUMIDO", Forma::Valor},
    {"ALIQUOTA_RETENCAO", Forma::Valor},
    {"CONTA_CONTABIL_RETENCAO", Forma::Valor},
    {"IVA", Forma::Valor},
    {"ICMS_INTERNO_DESTINO", Forma::Valor},
    {"ICMS_OPERACAO", Forma::Valor},
    {"GERAR_TITULO_PAGAR_ICMSST_ANT", Forma::Valor},
    {"DESCONTA_ICMS_ISENTO", Forma::Valor},
    {"ALIQUOTA_DESCONTO_ICMS_ISENTO", Forma::Valor},
    {"AGREGAR_IPI_ICMS", Forma::Valor},
    {"REDUCAO_ST_ANTECIPADO", Forma::ZeroAoIncluir},
    {"IVA_INCISO", Forma::Valor},
    {"ALIQUOTA_CREDITO_PRESUMIDO_MT", Forma::Valor},
    {"ALIQUOTA_INTERNA_DEST_DIFAL", Forma::Valor},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", Forma::Valor},
    {"TIPO_FUNDO_POBREZA_DIFAL", Forma::Valor},
    {"ALIQUOTA_FUNDO_POBREZA_DIFAL", Forma::Valor},
    {"ALIQUOTA_CONSUMIDOR_FINAL", Forma::Valor},
    {"REDUCAO_CONSUMIDOR_FINAL", Forma::Valor},
    {"OBSERVACAO_CONSUMIDOR_FINAL", Forma::Valor},
    {"ALIQUOTA_DESONERACAO_BENEFICIO", Forma::Valor},
    {"ALIQUOTA_FUNDERSUL", Forma::Valor},
    {"GERAR_TITULO_PAGAR_FUNDERSUL", Forma::Valor},
    {"EMPRESA_LOCAL_FUNDERSUL", Forma::Valor},
    {"ESPECIE_FUNDERSUL", Forma::Valor},
    {"FORNECEDOR_FUNDERSUL", Forma::Valor},
    {"CONTA_CONTABIL_FUNDERSUL", Forma::Valor},
    {"OBJETO_CUSTO_FUNDERSUL", Forma::Valor},
    {"CALCULA_ICMSST_RETIDO_ANT", Forma::ZeroSempre},
    {"POSSUI_EXCEC_SIMPLES_NACIONAL", Forma::ZeroSempre},
    {"CST_SIMPLES_NACIONAL", Forma::Valor},
    {"ALIQUOTA_SIMPLES_NACIONAL", Forma::Valor},
    {"REDUCAO_SIMPLES_NACIONAL", Forma::Valor},
    {"OBSERVACAO_SIMPLES_NACIONAL", Forma::Valor},
    {"CST_CONSUMIDOR_FINAL", Forma::Valor},
    {"RETENCAO_SIMPLES_NACIONAL", Forma::Valor},
    {"PRESUMIDO_SIMPLES_NACIONAL", Forma::Valor},
    {"MARGEM_LUCRO_SSN", Forma::Valor},
    {"REDUCAO_SUBSTITUICAO_SSN", Forma::Valor},
    {"ANULACAO_PROPORCIONAL_SSN", Forma::Valor},
    {"ICMS_INTERNO_SSN", Forma::Valor},
    {"CALCULA_ICMSST_RETIDO_SSN", Forma::ZeroAoIncluir},
    {"MARGEM_LUCRO_SSC", Forma::Valor},
    {"REDUCAO_SUBSTITUICAO_SSC", Forma::Valor},
    {"ANULACAO_PROPORCIONAL_SSC", Forma::Valor},
    {"ICMS_INTERNO_SSC", Forma::Valor},
    {"CALCULA_ICMSST_RETIDO_SSC", Forma::ZeroAoIncluir},
    {"ICMS_DIFERIDO", Forma::Valor},
    {"ICMS_DIFERIDO_SIMPLES_NACIONAL", Forma::Valor},
    {"ICMS_DIFERIDO_CONSUMIDOR_FINAL", Forma::Valor},
    {"TIPO_DOCUMENTO_ICMSST_ANTEC", Forma::Valor},
    {"CODIGO_DAE", Forma::Valor},
    {"OPERACAO_ST_DIEF", Forma::Valor},
    {"OPERACAO_ST_DIEF_SEM", Forma::Valor},
    {"POSSUI_EXCECAO_BASE_PIS_COFINS", Forma::Valor},
    {"DEDUZ_ICMS_BASE_PIS", Forma::Valor},
    {"DEDUZ_ICMS_BASE_COFINS", Forma::Valor},
    {"DEDUZ_FECP_BASE_PIS", Forma::Valor},
    {"DEDUZ_FECP_BASE_COFINS", Forma::Valor},
    {"FORMA_DIFAL_NAO_CONTRIBUINTE", Forma::UAoAlterar},
    {"FORMA_DIFAL_CONSUMIDOR_FINAL", Forma::NAoAlterar},
    {"ALIQUOTA_FUNDEINFRA", Forma::Valor},
    {"NAO_UTILIZAR_PAUTA_ICMS", Forma::ZeroSempre},
    {"NAO_UTILIZAR_PAUTA_ICMS_ST", Forma::ZeroSempre},
    {"MOTREDADREM", Forma::NoveAoAlterar},
    {"ADREMICMSRETEN", Forma::Valor},
    {"ADREMICMSRET", Forma::Valor},
    {"ALIQUOTA_DESTINO", Forma::Valor},
};
// Adding or dropping an entry stops the build until the count is changed as well. It checks the
// number only, so a misspelt or repeated name passes.
static_assert(std::size(kColunas) == 91);

enum class Comando { Incluir, Alterar };

// The same entry can differ by command: FORMA_DIFAL_NAO_CONTRIBUINTE gives
// :FORMA_DIFAL_NAO_CONTRIBUINTE in the insert, and the same parameter wrapped in nvl with 'U' in
// the update.
QString valor(const Coluna& c, Comando comando) {
    const QString p = u':' + QLatin1String(c.nome);
    const bool incluir = comando == Comando::Incluir;
    switch (c.forma) {
    case Forma::Valor: return p;
    // Applied in both statements, so a destination typed as " sp " is stored as "SP".
    case Forma::Maiusculas: return QStringLiteral("UPPER(TRIM(%1))").arg(p);
    case Forma::ZeroSempre: return QStringLiteral("NVL(%1, 0)").arg(p);
    // A null becomes 0 when the row is inserted, but an update that sends null stores null.
    case Forma::ZeroAoIncluir: return incluir ? QStringLiteral("NVL(%1, 0)").arg(p) : p;
    // The cast gives the default an explicit character type instead of leaving a bare literal; the
    // numeric defaults go without one.
    case Forma::UAoAlterar: return incluir ? p : QStringLiteral("nvl(%1, CAST('U' AS varchar))").arg(p);
    case Forma::NAoAlterar: return incluir ? p : QStringLiteral("nvl(%1, CAST('N' AS varchar))").arg(p);
    case Forma::NoveAoAlterar: return incluir ? p : QStringLiteral("NVL(%1, 9)").arg(p);
    }
    // Every enumerator returns inside the switch, so this only closes the function. Leaving out a
    // default label lets the compiler warn when a new Forma is not handled.
    return p;
}

// Compares with the OLD_ parameter, separate from the :SEQUENCIAL_ITEM_GRUPO_ICMS that the insert
// writes. As a namespace-scope QString it may not be built yet while another file's globals are
// initialising, so modifySql and deleteSql should not be called from there.
const QString kChave = QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS = :OLD_SEQUENCIAL_ITEM_GRUPO_ICMS");

}  // namespace

namespace ItemGrupoIcmsSql {

QStringList insertSql() {
    QStringList colunas, valores;
    // Name and value are appended in the same pass, which keeps the nth value under the nth
    // column. Filtering one list without the other would shift every later value.
    for (const Coluna& c : kColunas) {
        colunas << QLatin1String(c.nome);
        valores << valor(c, Comando::Incluir);
    }
    return {QStringLiteral("insert into Zorve_Ven.Item_Grupo_Icms"), u'(' + colunas.join(QStringLiteral(", ")) + u')',
            QStringLiteral("values"), u'(' + valores.join(QStringLiteral(", ")) + u')'};
}

QStringList modifySql() {
    QStringList atribuicoes;
    // The key is left out of the assignments, so an update never renumbers an item: 91 entries
    // give 90 assignments.
    for (const Coluna& c : kColunas)
        if (QLatin1String(c.nome) != QLatin1String("SEQUENCIAL_ITEM_GRUPO_ICMS"))
            atribuicoes << QLatin1String(c.nome) + QStringLiteral(" = ") + valor(c, Comando::Alterar);
    // The assignments form a single list element with line breaks inside it, so the result has
    // three elements however many columns there are.
    return {QStringLiteral("update Zorve_Ven.Item_Grupo_Icms set"), atribuicoes.join(QStringLiteral(",\n    ")),
            QStringLiteral("where ") + kChave};
}

// Uses the same condition as the update, so both act on the row under the same key; without it the
// delete would empty the table.
QStringList deleteSql() { return {QStringLiteral("delete from Zorve_Ven.Item_Grupo_Icms"), QStringLiteral("where ") + kChave}; }

}  // namespace ItemGrupoIcmsSql
