/*
 * Builds the SQL that reads, inserts, updates and deletes the per-company rows of
 * ZORVE_PEC.PARAMETROS, and prepares a dataset that shows them. The statements and the new-record
 * defaults are driven by one constant table, kColunas, so adding or changing a line there alters
 * the SELECT, the INSERT, the UPDATE and the defaults together. The key CODIGO_EMPRESA is not in
 * that table and is written by hand in each statement. The two functions that take a Dataset look
 * fields up by the names and aliases the SELECT produces, so they need a dataset that has those
 * columns. Nothing here keeps mutable state.
 */
#include "parameters/U_ParametrosCompraGadoSql.h"

#include "platform/core/Decimal.h"
#include "platform/db/Dataset.h"

#include <array>

namespace ParametrosCompraGadoSql {

namespace {

using enum Tipo;
using enum Escrita;

// One line per column, in the order the windows' groups show them.
constexpr Coluna kColunas[] = {
    {"ESPECIE_NAO_CONTABILIZAR", Chave, nullptr, Ambos, nullptr},
    {"CODIGO_TIPO_TRIBUTACAO", Valor, nullptr, Nenhum, nullptr},
    {"FILTRA_ORDEM_FECHADA", Valor, nullptr, Nenhum, nullptr},
    {"ESPECIE_TRANSFERENCIA", Chave, nullptr, Ambos, nullptr},
    {"CATEGORIA_PESAGEM", Valor, nullptr, Nenhum, nullptr},
    {"OBSERVACAO_CORPO_NOTA", Texto, nullptr, Nenhum, nullptr},
    {"QUANTIDADE_ETIQUETAS", Numero, nullptr, Ambos, nullptr},
    {"CODIGO_ALMOXARIFADO_PADRAO", Chave, nullptr, Nenhum, nullptr},
    {"FORMA_IMPRESSAO_ETIQUETA", Codigo, "UN", Ambos, nullptr},
    {"PERMITE_ALTERAR_SEQ_ABATE", Flag, "0", Ambos, nullptr},
    {"SEQUENCIAL_GRUPO_ICMS", Chave, nullptr, Ambos, nullptr},
    {"COTA_ABATE_DATA_DIGITACAO", Flag, "0", Ambos, nullptr},
    {"ID_HISTORICO", Chave, nullptr, Ambos, nullptr},
    {"ID_OCORRENCIA_PAGAR", Chave, nullptr, Ambos, nullptr},
    {"PESAGEM_ITEM_RECEBIMENTO", Valor, nullptr, Nenhum, nullptr},
    {"TIPO_SEQUENCIA_ABATE", Codigo, "U", SoInclusao, nullptr},
    {"UTILIZA_WORKFLOW_PRECO_ACERTO", Flag, "0", Ambos, nullptr},
    {"FORMA_CONTROLE_WORKFLOW_ACERTO", Valor, nullptr, Ambos, nullptr},
    {"PERMITE_ALTERAR_SEQ_LOTE", Flag, "1", Ambos, nullptr},
    {"UTILIZA_SEQ_AUTOMATICA_PONTO1", Flag, "0", Ambos, nullptr},
    {"UTILIZA_ORDEM_RECEBIMENTO_GADO", Valor, nullptr, SoInclusao, nullptr},
    {"UTILIZA_NOVILHO_PRECOCE", Flag, nullptr, Nenhum, nullptr},
    {"ID_ESPECIE_GADO_NOVILHO", Valor, nullptr, Nenhum, nullptr},
    {"SEQUENCIAL_GRUPO_ICMS_NOVILHO", Valor, nullptr, Nenhum, nullptr},
    {"CODIGO_ITEM_NFE_NOVILHO", Texto, nullptr, Nenhum, nullptr},
    {"DESCRICAO_ITEM_NFE_NOVILHO", Texto, nullptr, Nenhum, nullptr},
    {"VALIDAR_COTA_OC", Flag, "0", Ambos, nullptr},
    {"VALIDAR_COTA_METODO", Codigo, "G", Ambos, nullptr},
    {"PORTARIA_BOLETIM_ABATE", Codigo, nullptr, Ambos, nullptr},
    {"BOLETIM_ABATE_PORTARIA_CAT", Numero, nullptr, Ambos, nullptr},
    {"BOLETIM_ABATE_PORTARIA_CAT_ANO", Numero, nullptr, Ambos, nullptr},
    {"FECHAMENTO_ESCALA_ABATE", Flag, "1", Ambos, nullptr},
    {"HORA_INICIO_ABATE", Hora, nullptr, Ambos, nullptr},
    {"LIMITE_HORAS_INICIO_ABATE", Hora, nullptr, Ambos, nullptr},
    {"QUANTIDADE_CABECA_ABATE_HORA", Inteiro, nullptr, Ambos, nullptr},
    {"INCLUIR_RASTREADO_MESMO_LOTE", Flag, "0", Ambos, nullptr},
    {"LOCAL_RECEBIMENTO_ANIMAIS", Texto, "Local", Ambos, nullptr},
    {"IMPRIME_PROCEDENCIA", Flag, "0", Ambos, nullptr},
    {"IMPRIME_SOMENTE_LOTE_INTEGRAL", Flag, "0", Ambos, nullptr},
    {"IDENTIFICACAO_EMPRESA_ESCALA", Texto, "0", Ambos, nullptr},
    {"TIPO_LOTE_ABATE", Codigo, "A", Ambos, nullptr},
    {"FORMA_ESCALA_ABATE", Codigo, "E", Ambos, nullptr},
    {"LOTE_ABATE_RESERVA_PECUARISTA", Flag, "0", Ambos, nullptr},
    {"RENDIMENTO_PADRAO_CARCACA", Numero, "0", Ambos, nullptr},
    {"CODIGO_TIPO_MOVIMENTACAO", Chave, nullptr, Ambos, nullptr},
    {"TIPO_MOV_DEVOLUCAO", Chave, nullptr, Ambos, nullptr},
    {"TIPO_MOVIMENTACAO_SAIDA", Chave, nullptr, Ambos, nullptr},
    {"TIPO_MOVIMENTACAO_ENTRADA", Chave, nullptr, Ambos, nullptr},
    {"TIPO_MOVIMENTACAO_CLASS_ENT", Chave, nullptr, Ambos, nullptr},
    {"TIPO_MOVIMENTACAO_CLASS_SAI", Chave, nullptr, Ambos, nullptr},
    {"BALANCA", Valor, nullptr, Ambos, nullptr},
    {"EXIBIR_MEDIA_PESAGEM_CARCACA", Flag, "0", Ambos, nullptr},
    {"GRAVA_DADOS_PORTA", Flag, "1", Ambos, nullptr},
    {"IMPRIME_ROMANEIO_FINAL", Flag, "0", Ambos, nullptr},
    {"AGUARDA_ESTABILIZACAO", Flag, "1", Ambos, nullptr},
    {"ETQ_ABATE_SEM_RASTREABILIDADE", Flag, "0", Ambos, nullptr},
    {"PORTA_IMPRESSAO_ETQ_ABATE", Porta, nullptr, Ambos, nullptr},
    {"ID_LAYOUT_ETQ_ABATE", Chave, nullptr, Ambos, nullptr},
    {"QUANDO_IMP_ETQ_CARCACA_ABATE", Codigo, "S", Ambos, nullptr},
    {"PORTA_IMPRESSAO_ROMANEIO_ABATE", Porta, nullptr, Ambos, nullptr},
    {"UTILIZA_PISTOLA_CLASSIFICADORA", Flag, nullptr, Ambos, nullptr},
    {"LEITURA_ETIQUETA_PESAGEM_ABATE", Flag, "0", Ambos, nullptr},
    {"VALIDAR_ESPECIE_NEGOCIADA_OC", Flag, "0", Ambos, nullptr},
    {"ABATE_GENERO_NAO_NEGOCIADO", Flag, "1", Ambos, nullptr},
    {"EXIBIR_RESUMO_ABATE_DESTINO", Flag, "1", Ambos, nullptr},
    {"EXIBIR_RESUMO_ABATE_SEXO", Flag, "0", Ambos, nullptr},
    {"EXIBIR_RESUMO_ABATE_PESO", Flag, "1", Ambos, nullptr},
    {"EXIBIR_RESUMO_ABATE_ESPECIE", Flag, "0", Ambos, nullptr},
    {"EXIBIR_RESUMO_ABATE_CLASSIF", Flag, "1", Ambos, nullptr},
    {"REMOCAO_CUPIM", Codigo, "P", Ambos, nullptr},
    {"TARA_PESAGEM_CARCACA", Numero, nullptr, Ambos, nullptr},
    {"TARA_PESAGEM_FETO", Numero, nullptr, Ambos, nullptr},
    {"PESAGEM_RASTREABILIDADE", Flag, "0", Ambos, nullptr},
    {"PERMITE_ALTERAR_DIA", Flag, "1", Ambos, nullptr},
    {"OBSERVACAO_CHECAGEM_PH", Texto, nullptr, Ambos, nullptr},
    {"DATA_EMISSAO_RELATORIO", Flag, "1", Ambos, nullptr},
    {"CLASSIFICA_CARCACA_PH", Flag, "0", Ambos, nullptr},
    {"OBRIGATORIO_DATA_ABATE_TENDAL", Flag, "0", Ambos, nullptr},
    {"REBAIXAMENTO_PROCEDENCIA", Flag, "0", Ambos, nullptr},
    {"PERCENT_REBAIXAMENTO_LOTE", Numero, "50", Ambos, nullptr},
    {"UTILIZA_DESCLASSIFICACAO_BANDA", Flag, "0", Ambos, nullptr},
    {"CADASTRAR_GTA_LOTE_ABATE", Flag, "0", Ambos, nullptr},
    {"DIGITA_PH_COLETOR", Flag, "0", Ambos, nullptr},
    {"HABILITADO_UE", Flag, "0", Ambos, nullptr},
    {"PONTO_LEITURA_CRACHA_RASTREAB", Codigo, "1", Ambos, nullptr},
    {"LAYOUT_ETIQUETA_CLASSIFICACAO", Chave, nullptr, Ambos, nullptr},
    {"UTILIZA_END_CLASS_FINAL", Flag, "0", Ambos, nullptr},
    {"MODO_CLASSIFICACAO_FINAL", Codigo, "1", Ambos, nullptr},
    {"SOLICITA_SENHA_CLASS_FINAL", Flag, "1", Ambos, nullptr},
    {"MANTER_FOCO_CLASS_FINAL", Flag, nullptr, Ambos, nullptr},
    {"INFORMAR_IDADE_CLASSIF_FINAL", Flag, "0", Ambos, nullptr},
    {"LOCAL_IMP_ETQ_RASTREABILIDADE", Codigo, "0", Ambos, nullptr},
    {"UTILIZA_ETIQUETAS_SIMULTANEAS", Flag, "0", Ambos, nullptr},
    {"IMPRIMIR_P1_TRASEIRO", Flag, "0", Ambos, nullptr},
    {"IMPRIMIR_P1_DIANTEIRO", Flag, "0", Ambos, nullptr},
    {"IMPRIMIR_P1_PONTA_AGULHA", Flag, "0", Ambos, nullptr},
    {"IMPRIMIR_P2_TRASEIRO", Flag, "0", Ambos, nullptr},
    {"IMPRIMIR_P2_DIANTEIRO", Flag, "0", Ambos, nullptr},
    {"IMPRIMIR_P2_PONTA_AGULHA", Flag, "0", Ambos, nullptr},
    {"UTILIZA_APONTAMENTO_OCORRENCIA", Flag, "0", Ambos, nullptr},
    {"VALIDA_DESTINO_CAMARA", Flag, "0", Ambos, nullptr},
    {"UTILIZA_LIBERACAO_CAMARA", Flag, "0", Ambos, nullptr},
    {"EXIBIR_CARCACA_FORA_SEQUENCIA", Flag, "0", Ambos, nullptr},
    {"VALIDA_CLASSIF_FINAL_BANDA", Flag, "0", Ambos, nullptr},
    {"NAO_ALTERA_CLASSIF_PONTO_ANT", Flag, "0", Ambos, nullptr},
    {"UTILIZA_CLASS_AUTO_CARCACA", Codigo, "0", Ambos, nullptr},
    {"ID_API_CLASS_AUTO_CARCACA", Chave, nullptr, Ambos, nullptr},
    {"ID_QUALIDADE_CARCACA_IA", Chave, nullptr, Ambos, nullptr},
    {"UTILIZA_SEQ_ESCALA_ABATE", Flag, "0", Ambos, nullptr},
    {"UTILIZA_CLASSIFICACAO_CANALETA", Flag, "0", Ambos, nullptr},
    {"METODO_IDENTIFICA_ANIMAL_ABATE", Codigo, "C", Ambos, nullptr},
    {"ID_LAYOUT_ETQ_IDENTIFICA_ABATE", Chave, nullptr, Ambos, nullptr},
    {"MODO_DESCLASSIFICACAO_RASTREAB", Codigo, "1", Ambos, nullptr},
    {"MOTIVO_DESCLASSIFICA_CANALETA", Chave, nullptr, Ambos, nullptr},
    {"LIMPA_BRINCO_PRIMEIRO_PONTO", Flag, "0", Ambos, nullptr},
    {"INFORMA_GENERO_PRIMEIRO_PONTO", Flag, "0", Ambos, nullptr},
    {"OBRIGA_RACA_PRIMEIRO_PONTO", Flag, "0", Ambos, nullptr},
    {"UTILIZA_TOLERANCIA_DESCL_IDADE", Flag, "0", Ambos, nullptr},
    {"TOLERANCIA_MES", Inteiro, nullptr, Ambos, nullptr},
    {"EXIBIR_QUADRO_PONTO1", Flag, "0", Ambos, nullptr},
    {"INFORMAR_VEICULO_PONTO1", Flag, "0", Ambos, nullptr},
    {"PONTO_DESCLASS_CRONOLOGIA", Codigo, "CAL", Ambos, nullptr},
    {"CONFIRMAR_GENERO_CLAS_FINAL", Flag, "0", Ambos, nullptr},
    {"TAMANHO_CRACHA_IDENTIFICACAO", Inteiro, nullptr, Ambos, nullptr},
    {"PORTA_IMPRESSAO_PONTO1", Porta, nullptr, Ambos, nullptr},
    {"PORTA_IMPRESSAO_PONTO1_COURO", Porta, nullptr, Ambos, nullptr},
    {"IMPRIMIR_ETIQUETA_COURO_P1", Flag, "0", Ambos, nullptr},
    {"ID_LAYOUT_ETIQUETA_COURO", Chave, nullptr, Ambos, nullptr},
    {"EMPENHO_ADIANTAMENTO", Chave, nullptr, Ambos, nullptr},
    {"OBJETO_CUSTO_ADIANTAMENTO", Chave, nullptr, Ambos, nullptr},
    {"EMPENHO_ADIANTAMENTO_ICMS", Chave, nullptr, Ambos, nullptr},
    {"OBJETO_CUSTO_FATURAMENTO", Chave, nullptr, Ambos, nullptr},
    {"IMPRIME_PAUTA_NOTA", Flag, "0", Ambos, nullptr},
    {"SERIE", Texto, nullptr, Ambos, nullptr},
    {"IMPRIME_DATA_ENTRADA_NOTA", Flag, "1", Ambos, nullptr},
    {"ITENS_RECEBIDO_AUTOMATICO", Flag, "0", Ambos, nullptr},
    {"DATA_ENTRADA_INFERIOR_SAIDA", Flag, "0", Ambos, nullptr},
    {"UTILIZA_MOTIVO_RECLASSIFICACAO", Flag, "1", Ambos, nullptr},
    {"OBRIGATORIO_DESC_ADIANTAMENTO", Flag, "0", Ambos, nullptr},
    {"IMPRIME_INSS", Flag, "1", Ambos, nullptr},
    {"GERA_ICMS_NFP", Flag, "0", Ambos, nullptr},
    {"UNIDADE_MEDIDA_NOTA_ENTRADA", Chave, "CB", Ambos, nullptr},
    {"UTILIZA_DESCONTO_DEFAULT_PRECO", Flag, "0", Ambos, nullptr},
    {"PERC_DESCONTO_ACERTO_PRECO", Numero, nullptr, Ambos, nullptr},
    {"UTILIZA_VALIDADE_OC", Flag, "0", Ambos, nullptr},
    {"DIAS_VALIDADE_OC", Inteiro, nullptr, Ambos, nullptr},
    {"BLOQ_NEGOCIACAO_OC_APROVADA", Flag, "0", Ambos, nullptr},
    {"IMPRIME_VALOR_FUNRURAL_NOTA", Flag, "1", Ambos, nullptr},
    {"IMPRIME_ADIANTAMENTO_GRUPO_FAT", Flag, "0", Ambos, nullptr},
    {"AGRUPAR_ITENS_VALOR_UNITARIO", Flag, "0", Ambos, nullptr},
    {"INFORMAR_ANIMAIS_MORTOS", Flag, "0", Ambos, nullptr},
    {"TIPIFICACAO_SEQUESTRO", Chave, nullptr, Ambos, nullptr},
    {"QUALIDADE_SEQUESTRO", Chave, nullptr, Ambos, nullptr},
    {"TIPIFICACAO_MORTOS", Chave, nullptr, Ambos, nullptr},
    {"QUALIDADE_MORTOS", Chave, nullptr, Ambos, nullptr},
    {"UTILIZA_BONIFICACAO_RCM", Flag, "0", Ambos, nullptr},
    {"RCM_MINIMO", Numero, nullptr, Ambos, nullptr},
    {"RCM_MAXIMO", Numero, nullptr, Ambos, nullptr},
    {"INDICE_BONIFICACAO_MIN", Numero, nullptr, Ambos, nullptr},
    {"INDICE_BONIFICACAO_MAX", Numero, nullptr, Ambos, nullptr},
    {"IMPRIME_DESPESAS_ACESSORIAS", Flag, "0", Ambos, nullptr},
    {"RATEAR_ICMS_ITENS", Flag, "0", Ambos, nullptr},
    {"IMPRIME_DESPESAS_ACESSORIAS_OC", Flag, "0", Ambos, nullptr},
    {"DESCONTAR_FUNDEINFRA", Flag, "0", Ambos, nullptr},
    {"DESCRICAO_CAMPO_FUNDEINFRA", Texto, nullptr, Ambos, nullptr},
    {"ALIQUOTA_FUNDEINFRA", Numero, nullptr, Ambos, nullptr},
    {"TIPO_IMPOSTO_FUNDEINFRA", Chave, nullptr, Ambos, nullptr},
    {"DESCONTAR_FUNDEPEC", Flag, "0", Ambos, nullptr},
    {"DESCRICAO_CAMPO_FUNDEPEC", Texto, nullptr, Ambos, nullptr},
    {"ALIQUOTA_FUNDEPEC", Numero, nullptr, Ambos, nullptr},
    {"TIPO_IMPOSTO_FUNDEPEC", Chave, nullptr, Ambos, nullptr},
    {"FUNDESA_CALCULAR", Flag, "0", Ambos, nullptr},
    {"FUNDESA_CODIGO_TIPO_IMPOSTO", Chave, nullptr, Ambos, nullptr},
    {"FUNDESA_CODIGO_INDICE", Chave, nullptr, Ambos, nullptr},
    {"FUNRURAL_PF_CONTRIBUICAO", Numero, nullptr, Ambos, "0"},
    {"TIPO_IMPOSTO_CONTRIBUICAO_PREV", Chave, nullptr, Ambos, nullptr},
    {"TIPO_IMPOSTO_GILRAT", Chave, nullptr, Ambos, nullptr},
    {"TIPO_IMPOSTO_SENAR", Chave, nullptr, Ambos, nullptr},
    {"FUNRURAL_PJ_CONTRIBUICAO", Numero, nullptr, Ambos, "0"},
    {"FUNRURAL_PF_GILRAL", Numero, nullptr, Ambos, "0"},
    {"FUNRURAL_PJ_GILRAL", Numero, nullptr, Ambos, "0"},
    {"FUNRURAL_PF_SENAR", Numero, nullptr, Ambos, "0"},
    {"FUNRURAL_PJ_SENAR", Numero, nullptr, Ambos, "0"},
    {"MODO_NOTA_PRODUTOR_OBS", Codigo, "R", Ambos, nullptr},
    {"OBSERVACAO_FUNRURAL_FOLHA", Texto, nullptr, Nenhum, nullptr},
    {"OBSERVACAO_FUNRURAL_RECEITA", Texto, nullptr, Nenhum, nullptr},
    {"EMPENHO_FUNRURAL", Chave, nullptr, Ambos, nullptr},
    {"UTILIZA_ALIQUOTA_DESCONTO", Flag, "0", Ambos, nullptr},
    {"DIGITA_FUNRURAL_ORDEM_COMPRA", Flag, "0", Ambos, nullptr},
    {"FUNRURAL_PESSOA_FISICA", Numero, "2.3", Ambos, nullptr},
    {"FUNRURAL_PESSOA_JURIDICA", Numero, "0", Ambos, nullptr},
    {"DESCRICAO_FUNRURAL", Texto, "Desconto", Ambos, nullptr},
    {"DESTACA_FUNRURAL_NOTA", Codigo, "1", Ambos, nullptr},
    {"TIPO_IMPOSTO_FUNRURAL", Chave, nullptr, Ambos, nullptr},
    {"CATEGORIA_DEVOLUCAO_ENTRADA", Chave, nullptr, Ambos, nullptr},
    {"CATEGORIA_DEVOLUCAO_SAIDA", Chave, nullptr, Ambos, nullptr},
    {"DESTINATARIO_NF_DEVOLUCAO_PJ", Codigo, "R", Ambos, nullptr},
    {"FINALIDADE_EMISSAO_DEV_VALOR", Codigo, nullptr, Ambos, nullptr},
    {"NATUREZA_DEV_DENTRO_ESTADO", Chave, nullptr, Ambos, nullptr},
    {"NATUREZA_DEV_FORA_ESTADO", Chave, nullptr, Ambos, nullptr},
    {"CATEGORIA_A_PRAZO", Chave, nullptr, Ambos, nullptr},
    {"CATEGORIA_A_VISTA", Chave, nullptr, Ambos, nullptr},
    {"CATEGORIA_COMPLEMENTO", Chave, nullptr, Ambos, nullptr},
    {"FINALIDADE_EMISSAO", Codigo, "1", Ambos, nullptr},
    {"ITEM_PADRAO_NFE_COMPLEMENTO", Flag, nullptr, Ambos, nullptr},
    {"CODIGO_ITEM_NFE_COMPLEMENTO", Texto, nullptr, Ambos, nullptr},
    {"DESCRICAO_ITEM_NFE_COMPLEMENTO", Texto, nullptr, Ambos, nullptr},
    {"NATUREZA_DENTRO_ESTADO", Chave, nullptr, Ambos, nullptr},
    {"NATUREZA_FORA_ESTADO", Chave, nullptr, Ambos, nullptr},
    {"TFSA_UTILIZA", Flag, "0", Ambos, nullptr},
    {"TFSA_CODIGO_OCORRENCIA", Chave, nullptr, Ambos, nullptr},
    {"TFSA_CODIGO_INDICE", Chave, nullptr, Ambos, nullptr},
    {"EMPRESA_COBRANCA", Chave, nullptr, Ambos, nullptr},
    {"AGRUPAR_TIT_PESSOA_JURIDICA", Flag, nullptr, Ambos, nullptr},
    {"PERMITE_ALTERAR_TITULOS_FAT", Flag, "0", Ambos, nullptr},
    {"SOMA_DEVOLUCAO_NOTA_ENTRADA", Flag, "0", Ambos, nullptr},
    {"CODIGO_OCORRENCIA_DEV_PFISICA", Chave, nullptr, Ambos, nullptr},
    {"OBS_OCORRENCIA_DEV_PFISICA", Texto, nullptr, Ambos, nullptr},
    {"FORMA_CALCULO_VENCIMENTO", Codigo, "F", Ambos, nullptr},
    {"IMPRIME_IMPOSTO_LIVROS", Flag, "1", Ambos, nullptr},
    {"APROVACAO_ORDEM_COMPRA", Flag, "0", Ambos, nullptr},
    {"DIAS_LIMITE_ABATE", Inteiro, nullptr, Ambos, "30"},
    {"FUNCAO", Valor, nullptr, Ambos, nullptr},
    {"ATIVA_ALCADA_COMPRA", Flag, "0", Ambos, nullptr},
    {"IMPR_FRETE_COMISS_DESPESA_GTA", Flag, "0", Ambos, nullptr},
    {"LAYOUT_ACERTO", Codigo, "A", Ambos, nullptr},
    {"MODELO_NPR", Codigo, nullptr, Ambos, nullptr},
    {"OBSERVACAO_NPR", Texto, nullptr, Ambos, nullptr},
    {"TIPO_FORMULARIO_RELATORIO_SIF", Codigo, "P", Ambos, nullptr},
    {"OBRIGATORIO_ENTRADA_VEICULO", Flag, "0", Ambos, nullptr},
    {"PESAGEM_RECEBIMENTO", Flag, "0", Ambos, nullptr},
    {"ITENS_COMPRA_AUTOMATICO", Flag, "0", Ambos, nullptr},
    {"PECUARISTA_ORDEM_RECEBIMENTO", Chave, nullptr, Ambos, nullptr},
    {"PROPRIEDADE_ORDEM_RECEBIMENTO", Chave, nullptr, Ambos, nullptr},
    {"OBRIGATORIO_FECHAR_REC_GADO", Flag, "0", Ambos, nullptr},
    {"VALIDA_OC_MESMO_CURRAL", Flag, "0", Ambos, nullptr},
    {"EMPENHO_TRANSFERENCIA", Chave, nullptr, Ambos, nullptr},
    {"NATUREZA_TRANSF_FORA_UF", Chave, nullptr, Ambos, nullptr},
    {"OBSERVACAO_ADICIONAL", Texto, nullptr, Ambos, nullptr},
    {"IMPRIME_TOT_TRIBUTO_INF_NOTA", Flag, "1", Ambos, nullptr},
    {"DESCRICAO_VALOR_PAGAR_NFE", Texto, nullptr, Ambos, nullptr},
    {"IMPRIME_VALOR_NFP_NFE", Flag, nullptr, Ambos, nullptr},
};

// Decides whether a column takes part in a write: inclusao is true for the INSERT and false for
// the UPDATE. Ambos passes for both, SoInclusao only for the INSERT, and Nenhum for neither.
// TIPO_SEQUENCIA_ABATE is SoInclusao, so it gets a value when the row is created and a later
// UPDATE leaves it as it was. CODIGO_TIPO_TRIBUTACAO is Nenhum, so it is selected and can be
// shown, but neither statement names it.
bool escritaPor(const Coluna& c, bool inclusao) {
    return c.escrita == Ambos || (inclusao && c.escrita == SoInclusao);
}

// Gives the SQL expression that supplies a column's value, used by both the INSERT and the UPDATE
// so that the two store blanks in the same way. The parameter carries the column's own name, so
// SERIE becomes :SERIE.
QString valorEscrito(const Coluna& c) {
    const QString parametro = u':' + QLatin1String(c.nome);
    // DIAS_LIMITE_ABATE has "30" as its nvl and becomes NVL(:DIAS_LIMITE_ABATE, 30), so a null
    // parameter is stored as 30; a column with no nvl stores the null itself. The nvl text enters
    // the SQL unquoted, which suits numbers; a text fallback would have to bring its own SQL
    // quotes. This is separate from naInclusao, which fills the field on a new record before
    // anything is saved.
    return c.nvl ? QStringLiteral("NVL(%1, %2)").arg(parametro, QLatin1String(c.nvl)) : parametro;
}

}  // namespace

// Exposes the table as a view, with no copy. The array has static storage, so the span stays valid
// for the whole run, and the entries come in the order in which they are declared.
std::span<const Coluna> colunas() { return kColunas; }

// Returns the SELECT as a list of lines: two opening lines, one line for each entry of kColunas,
// then the fixed block of descriptions and joins. It yields one row per company that has
// parameters, as long as each lookup matches at most one row; a lookup matching two would repeat
// the company.
QStringList mainTable() {
    // The real query sits inside an outer SELECT that is closed by ") X" at the end. That lets
    // computed aliases such as FUNRURAL_PF_TOTAL be used in a condition placed on X, which a WHERE
    // at the inner level could not do. CODIGO_EMPRESA is listed here because kColunas does not
    // hold it.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT P.CODIGO_EMPRESA,")};
    // Every column is read, whatever its escrita says. Each line ends in a comma, which is valid
    // even for the last entry because E.RAZAO_SOCIAL always follows in the fixed block. The P.
    // prefix is needed because joined tables have columns of the same name, for example
    // ID_HISTORICO in both PARAMETROS and HISTORICO.
    for (const Coluna& c : kColunas) linhas << QStringLiteral("       P.%1,").arg(QLatin1String(c.nome));
    // EMPRESA is an inner join, so parameters without a matching company do not appear; the other
    // lookups are LEFT JOINs, so an unset code only leaves its description null. A table used by
    // several codes is joined once per code under its own alias, as EMPENHO is four times. The
    // index value is matched to today's date inside the ON clause: in a WHERE, a day without a
    // quotation would drop the company. The FUNRURAL totals treat null parts as zero, so 1.2, null
    // and 0.2 give 1.4.
    linhas << QStringLiteral(R"SQL(       E.RAZAO_SOCIAL,
       DECODE(P.FORMA_IMPRESSAO_ETIQUETA, 'UN', 'Única', 'TP', 'Traseiro/PA/Dianteiro', 'TD', 'Traseiro/Dianteiro', NULL) DESCRICAO_FORMA_IMPRESSAO_ETQ,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       OCA.DESCRICAO DESC_OBJETO_CUSTO_ADIANT,
       ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       ET.CODIGO_ESPECIE,
       ETT.DESCRICAO DESCRICAO_ESPECIE_TRANSF,
       ETT.CODIGO_ESPECIE CODIGO_ESPECIE_TRANSF,
       NDE.NOME DESC_NATUREZA_DENTRO_ESTADO,
       NFE.NOME DESC_NATUREZA_FORA_ESTADO,
       NDDE.NOME DESC_NAT_DEV_DENTRO_ESTADO,
       NDFE.NOME DESC_NAT_DEV_FORA_ESTADO,
       NTF.NOME TRANSF_FORA_ESTADO,
       CP.DESCRICAO DESCRICAO_CATEGORIA_PRAZO,
       CV.DESCRICAO DESCRICAO_CATEGORIA_VISTA,
       CC.DESCRICAO DESCRICAO_CATEGORIA_COMPL,
       CDE.DESCRICAO DESCR_CATEGORIA_DEV_ENTRADA,
       CDS.DESCRICAO DESCR_CATEGORIA_DEV_SAIDA,
       EF.DESCRICAO DESCRICAO_EMPENHO_FUNRURAL,
       EA.DESCRICAO DESCRICAO_EMPENHO_ADIANTAMENTO,
       ETR.DESCRICAO DESCRICAO_EMPENHO_TRANSF,
       EAI.DESCRICAO DESCRICAO_EMPENHO_ADIANT_ICMS,
       EC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_COBRANCA,
       LC.DESCRICAO ETIQUETA,
       LA.DESCRICAO DESCRICAO_LAYOUT_ABATE,
       LI.DESCRICAO DESCRICAO_LAYOUT_ID,
       LCO.DESCRICAO DESCRICAO_LAYOUT_COURO,
       AX.DESCRICAO DESCRICAO_ALMOXARIFADO,
       TM.DESCRICAO DESCRICAO_TIPO_MOVIMENTACAO,
       TMS.DESCRICAO DESCRICAO_TIPO_MOV_SAIDA,
       TME.DESCRICAO DESCRICAO_TIPO_MOV_ENTRADA,
       TMD.DESCRICAO DESC_MOV_DEV_SAIDA,
       TMCE.DESCRICAO DESC_MOV_CL_ENT,
       TMCS.DESCRICAO DESC_MOV_CL_SAI,
       GI.CODIGO_GRUPO_ICMS,
       GI.DESCRICAO DESCRICAO_GRUPO_ICMS,
       MD.DESCRICAO DESCRICAO_MOTIVO_DESCLASSIFICA,
       H.DESCRICAO DESCRICAO_HISTORICO,
       H.CODIGO_HISTORICO,
       OP.DESCRICAO DESCRICAO_OCORRENCIA_PAGAR,
       OA.DESCRICAO DESCRICAO_OCORRENCIA_ACERTO,
       TIF.DESCRICAO DESCRICAO_IMPOSTO_FUNRURAL,
       TIC.DESCRICAO DESC_IMPOSTO_CONTRIBUICAO_PREV,
       TIG.DESCRICAO DESC_TIPO_IMPOSTO_GILRAT,
       TIS.DESCRICAO DESC_TIPO_IMPOSTO_SENAR,
       TIP.DESCRICAO DESCRICAO_IMPOSTO_FUNDEPEC,
       TII.DESCRICAO DESCRICAO_IMPOSTO_FUNDEINFRA,
       UM.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       PEC.NOME NOME_PECUARISTA,
       PR.DESCRICAO DESCRICAO_PROPRIEDADE,
       OT.DESCRICAO "Descrição Ocorrência",
       IT.DESCRICAO "Descrição Índice",
       TGM.DESCRICAO DESCRICAO_DESTINO_MORTOS,
       QM.DESCRICAO DESCRICAO_QUALIDADE_MORTOS,
       TGS.DESCRICAO DESCRICAO_DESTINO_SEQUEST,
       QS.DESCRICAO DESCRICAO_QUALIDADE_SEQUEST,
       NVL(P.FUNRURAL_PF_CONTRIBUICAO, 0) + NVL(P.FUNRURAL_PF_GILRAL, 0) + NVL(P.FUNRURAL_PF_SENAR, 0) FUNRURAL_PF_TOTAL,
       NVL(P.FUNRURAL_PJ_CONTRIBUICAO, 0) + NVL(P.FUNRURAL_PJ_GILRAL, 0) + NVL(P.FUNRURAL_PJ_SENAR, 0) FUNRURAL_PJ_TOTAL,
       API.NOME DESC_API_CLASS_AUTO_CARCACA,
       QIA.DESCRICAO DESCR_QUAL_PADRAO_CARCACA,
       CASE WHEN IFU.DESCRICAO IS NOT NULL
            THEN concat(IFU.DESCRICAO, ' - ', CAST(trim_scale(VIF.VALOR) AS varchar)) END FUNDESA_DESCRICAO_INDICE,
       CASE WHEN IFU.CIFRA IS NOT NULL THEN concat('Valor ', IFU.CIFRA) ELSE 'Valor Índice' END FUNDESA_DESCRICAO_INDICE_GRID,
       TIFU.DESCRICAO FUNDESA_DESCRICAO_TP_IMPOSTO,
       VIF.VALOR FUNDESA_COTACAO_INDICE
  FROM ZORVE_PEC.PARAMETROS P
  JOIN ZORVE_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN ZORVE_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_FATURAMENTO
  LEFT JOIN ZORVE_GER.OBJETO_CUSTO OCA ON OCA.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_ADIANTAMENTO
  LEFT JOIN ZORVE_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_NAO_CONTABILIZAR
  LEFT JOIN ZORVE_FIN.ESPECIE_TITULO ETT ON ETT.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_TRANSFERENCIA
  LEFT JOIN ZORVE_MAT.NATUREZA_OPERACAO NDE ON NDE.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_DENTRO_ESTADO
  LEFT JOIN ZORVE_MAT.NATUREZA_OPERACAO NFE ON NFE.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_FORA_ESTADO
  LEFT JOIN ZORVE_MAT.NATUREZA_OPERACAO NDDE ON NDDE.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_DEV_DENTRO_ESTADO
  LEFT JOIN ZORVE_MAT.NATUREZA_OPERACAO NDFE ON NDFE.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_DEV_FORA_ESTADO
  LEFT JOIN ZORVE_MAT.NATUREZA_OPERACAO NTF ON NTF.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_TRANSF_FORA_UF
  LEFT JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA CP ON CP.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_A_PRAZO
  LEFT JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA CV ON CV.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_A_VISTA
  LEFT JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA CC ON CC.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_COMPLEMENTO
  LEFT JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA CDE ON CDE.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_DEVOLUCAO_ENTRADA
  LEFT JOIN ZORVE_VEN.CATEGORIA_PEDIDO CDS ON CDS.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_DEVOLUCAO_SAIDA
  LEFT JOIN ZORVE_GER.EMPENHO EF ON EF.CODIGO_EMPENHO = P.EMPENHO_FUNRURAL
  LEFT JOIN ZORVE_GER.EMPENHO EA ON EA.CODIGO_EMPENHO = P.EMPENHO_ADIANTAMENTO
  LEFT JOIN ZORVE_GER.EMPENHO ETR ON ETR.CODIGO_EMPENHO = P.EMPENHO_TRANSFERENCIA
  LEFT JOIN ZORVE_GER.EMPENHO EAI ON EAI.CODIGO_EMPENHO = P.EMPENHO_ADIANTAMENTO_ICMS
  LEFT JOIN ZORVE_FIS.EMPRESA EC ON EC.CODIGO_EMPRESA = P.EMPRESA_COBRANCA
  LEFT JOIN ZORVE_VEN.LAYOUT_EXP LC ON LC.ID_LAYOUT_EXP = P.LAYOUT_ETIQUETA_CLASSIFICACAO
  LEFT JOIN ZORVE_VEN.LAYOUT_EXP LA ON LA.ID_LAYOUT_EXP = P.ID_LAYOUT_ETQ_ABATE
  LEFT JOIN ZORVE_VEN.LAYOUT_EXP LI ON LI.ID_LAYOUT_EXP = P.ID_LAYOUT_ETQ_IDENTIFICA_ABATE
  LEFT JOIN ZORVE_VEN.LAYOUT_EXP LCO ON LCO.ID_LAYOUT_EXP = P.ID_LAYOUT_ETIQUETA_COURO
  LEFT JOIN ZORVE_MAT.ALMOXARIFADO AX ON AX.CODIGO_ALMOXARIFADO = P.CODIGO_ALMOXARIFADO_PADRAO
  LEFT JOIN ZORVE_MAT.TIPO_MOVIMENTACAO TM ON TM.CODIGO_TIPO_MOVIMENTACAO = P.CODIGO_TIPO_MOVIMENTACAO
  LEFT JOIN ZORVE_MAT.TIPO_MOVIMENTACAO TMS ON TMS.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_SAIDA
  LEFT JOIN ZORVE_MAT.TIPO_MOVIMENTACAO TME ON TME.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_ENTRADA
  LEFT JOIN ZORVE_MAT.TIPO_MOVIMENTACAO TMD ON TMD.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_DEVOLUCAO
  LEFT JOIN ZORVE_MAT.TIPO_MOVIMENTACAO TMCE ON TMCE.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_CLASS_ENT
  LEFT JOIN ZORVE_MAT.TIPO_MOVIMENTACAO TMCS ON TMCS.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_CLASS_SAI
  LEFT JOIN ZORVE_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO MD ON MD.SIGLA = P.MOTIVO_DESCLASSIFICA_CANALETA
  LEFT JOIN ZORVE_FIS.HISTORICO H ON H.ID_HISTORICO = P.ID_HISTORICO
  LEFT JOIN ZORVE_FIN.OCORRENCIA_PAGAR OP ON OP.ID_OCORRENCIA_PAGAR = P.ID_OCORRENCIA_PAGAR
  LEFT JOIN ZORVE_PEC.OCORRENCIA OA ON OA.CODIGO_OCORRENCIA = P.CODIGO_OCORRENCIA_DEV_PFISICA
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TIF ON TIF.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_FUNRURAL
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TIC ON TIC.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_CONTRIBUICAO_PREV
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TIG ON TIG.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_GILRAT
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TIS ON TIS.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_SENAR
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TIP ON TIP.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_FUNDEPEC
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TII ON TII.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_FUNDEINFRA
  LEFT JOIN ZORVE_FIS.TIPO_IMPOSTO TIFU ON TIFU.CODIGO_TIPO_IMPOSTO = P.FUNDESA_CODIGO_TIPO_IMPOSTO
  LEFT JOIN ZORVE_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA_NOTA_ENTRADA
  LEFT JOIN ZORVE_VEN.ENTIDADE PEC ON PEC.ID_ENTIDADE = P.PECUARISTA_ORDEM_RECEBIMENTO
  LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = P.PROPRIEDADE_ORDEM_RECEBIMENTO
  LEFT JOIN ZORVE_PEC.OCORRENCIA OT ON OT.CODIGO_OCORRENCIA = P.TFSA_CODIGO_OCORRENCIA
  LEFT JOIN ZORVE_FIN.INDICE IT ON IT.CODIGO_INDICE = P.TFSA_CODIGO_INDICE
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO TGM ON TGM.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS
  LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA QM ON QM.ID_QUALIDADE_CARCACA = P.QUALIDADE_MORTOS
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO TGS ON TGS.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO
  LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA QS ON QS.ID_QUALIDADE_CARCACA = P.QUALIDADE_SEQUESTRO
  LEFT JOIN ZORVE_MAT.INTEGRACAO_API API ON API.ID_INTEGRACAO_API = P.ID_API_CLASS_AUTO_CARCACA
  LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA QIA ON QIA.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA_IA
  LEFT JOIN ZORVE_FIN.INDICE IFU ON IFU.CODIGO_INDICE = P.FUNDESA_CODIGO_INDICE
  LEFT JOIN ZORVE_FIN.VALOR_INDICE VIF ON VIF.CODIGO_INDICE = P.FUNDESA_CODIGO_INDICE
                                      AND VIF.DATA = TRUNC(zorve.sysdate())
 ORDER BY P.CODIGO_EMPRESA) X)SQL").split(u'\n');
    // The raw block was split at its line breaks, so the list holds one SQL line per entry. The
    // text mixes Oracle-style functions (DECODE, NVL) with PostgreSQL's trim_scale and a concat of
    // three arguments, so the database has to accept both families. The aliases in double quotes,
    // such as "Descrição Índice", keep their case, accents and space, and a field lookup must use
    // exactly that text.
    return linhas;
}

// Builds the three write statements in a single pass over kColunas. They touch only
// ZORVE_PEC.PARAMETROS; the descriptions and totals that mainTable adds are never written.
// Parameters are named after the columns, and the row to change or delete is found through
// :OLD_CODIGO_EMPRESA.
db::UpdateSql updateMainTable() {
    db::UpdateSql u;
    // These two lists run in parallel: position n of valores is the value for position n of nomes.
    // Both start with the key, so the INSERT is valid even if no other column were writable.
    QStringList nomes{QStringLiteral("CODIGO_EMPRESA")}, valores{QStringLiteral(":CODIGO_EMPRESA")};
    // The key opens the SET list, which lets each later column start with a comma without a
    // special case for the first one. It also means that the company code itself can be changed by
    // an UPDATE.
    u.modifySql << QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS SET")
                << QStringLiteral("       CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // INSERT and UPDATE are tested separately for each column because their sets differ.
    // PERMITE_ALTERAR_DIA goes into both, UTILIZA_ORDEM_RECEBIMENTO_GADO only into the INSERT, and
    // BALANCA, although it has no default, into both.
    for (const Coluna& c : kColunas) {
        if (escritaPor(c, true)) {
            // The name and its value must be appended together, under the same condition. Adding
            // one without the other would shift the remaining pairs and send values to the wrong
            // columns.
            nomes << QLatin1String(c.nome);
            valores << valorEscrito(c);
        }
        // FUNRURAL_PF_SENAR, for example, adds the line ", FUNRURAL_PF_SENAR =
        // NVL(:FUNRURAL_PF_SENAR, 0)". Columns that fail this test are left out of the SET list,
        // so their stored values survive the UPDATE instead of being overwritten with null.
        if (escritaPor(c, false))
            u.modifySql << QStringLiteral("     , %1 = %2").arg(QLatin1String(c.nome), valorEscrito(c));
    }
    // The old and the new key are separate parameters. With old key 1 and new key 2, the statement
    // finds the row of company 1 and sets its code to 2; using :CODIGO_EMPRESA here would look for
    // company 2 and miss the row.
    u.modifySql << QStringLiteral(" WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA");
    // The joins place the comma and line break between items only, so neither list ends in a stray
    // comma. Each joined list is one entry of insertSql that contains line breaks, unlike
    // mainTable, where an entry is a single line.
    u.insertSql << QStringLiteral("INSERT INTO ZORVE_PEC.PARAMETROS")
                << QStringLiteral("  (") + nomes.join(QStringLiteral(",\n   ")) + u')'
                << QStringLiteral("VALUES")
                << QStringLiteral("  (") + valores.join(QStringLiteral(",\n   ")) + u')';
    // Only the key identifies the row. No other old value is compared, here or in the UPDATE, so a
    // change made to the same row by someone else in the meantime does not stop either statement.
    u.deleteSql << QStringLiteral("DELETE FROM ZORVE_PEC.PARAMETROS")
                << QStringLiteral(" WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA");
    return u;
}

// Fills the default values into the current record of the dataset. It does not open the dataset or
// start an insert, so the caller must already have it on the new record; run on an existing
// record, it would replace that record's values with the defaults. It does not set CODIGO_EMPRESA,
// which has no entry in kColunas.
void valoresNovoRegistro(db::Dataset& query) {
    for (const Coluna& c : kColunas) {
        // A null default means the field is not touched, which differs from setting it to zero or
        // to empty text. UTILIZA_PISTOLA_CLASSIFICADORA is a Flag without a default and so stays
        // as it was, while a Flag with "0" is set to zero explicitly.
        if (!c.naInclusao) continue;
        db::Field& campo = query.fieldByName(QLatin1String(c.nome));
        // Defaults are decoded as UTF-8, so one may contain accented letters. Column names go
        // through QLatin1String instead and must stay plain ASCII to match.
        const QString valor = QString::fromUtf8(c.naInclusao);
        // The setter depends on the declared tipo and also on the type the database reports.
        // FUNRURAL_PESSOA_FISICA is Numero, so "2.3" is parsed as a decimal, and
        // FORMA_IMPRESSAO_ETIQUETA is Codigo, so "UN" is set as text. A Codigo such as
        // MODO_CLASSIFICACAO_FINAL with "1" is set as a number if its field is Decimal and as text
        // otherwise. A default that is not numeric therefore must not be given to a column whose
        // field is Decimal.
        if (c.tipo == Flag || c.tipo == Numero || c.tipo == Inteiro || campo.dataType() == db::FieldType::Decimal)
            campo.setAsDecimal(Decimal::parse(valor));
        else
            campo.setAsString(valor);
    }
    // This description is not a table column: mainTable computes it with DECODE, so a record that
    // has not been read back from the database has none. The text must match what DECODE returns
    // for the default code, here 'UN' giving 'Única'; if the default of FORMA_IMPRESSAO_ETIQUETA
    // changes, this line has to change with it.
    query.fieldByName(QStringLiteral("DESCRICAO_FORMA_IMPRESSAO_ETQ")).setAsString(QStringLiteral("Única"));
}

// Sets how many decimals the numeric fields show; it assigns no field values. The fields must
// already exist in the dataset, including the two computed totals, so the dataset has to come from
// the SELECT built by mainTable.
void formatosExibicao(db::Dataset& query) {
    // Two decimals with thousands grouping in the pattern; the default of 50 set for new records
    // is meant to appear as 50.00.
    query.fieldByName(QStringLiteral("PERCENT_REBAIXAMENTO_LOTE")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The two tare weights get three decimals instead of two, so that a value such as 0.125 is not
    // shortened on display.
    for (const char* nome : {"TARA_PESAGEM_FETO", "TARA_PESAGEM_CARCACA"})
        query.fieldByName(QLatin1String(nome)).setDisplayFormat(QStringLiteral("##,###,##0.000"));
    // The six FUNRURAL parts and their two totals share one pattern, so the sum is shown with the
    // same precision as its parts. FUNRURAL_PF_TOTAL and FUNRURAL_PJ_TOTAL are aliases computed in
    // mainTable and have no entry in kColunas, which is why the names are listed here by hand.
    // Because the database does the sum, editing a part does not by itself recalculate the total
    // in the dataset.
    for (const char* nome : {"FUNRURAL_PF_GILRAL", "FUNRURAL_PF_CONTRIBUICAO", "FUNRURAL_PF_SENAR", "FUNRURAL_PJ_GILRAL",
                             "FUNRURAL_PJ_CONTRIBUICAO", "FUNRURAL_PJ_SENAR", "FUNRURAL_PF_TOTAL", "FUNRURAL_PJ_TOTAL"})
        query.fieldByName(QLatin1String(nome)).setDisplayFormat(QStringLiteral("##0.00"));
}

}  // namespace ParametrosCompraGadoSql
