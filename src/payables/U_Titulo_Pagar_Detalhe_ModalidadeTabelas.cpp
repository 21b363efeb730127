/*
 * Holds, as data, what differs between seven bank layouts of the modality window: tabs, pages,
 * controls, radio choices, entry forms and the rules that tie forms to pages and controls.
 * ChaveDoBanco turns a bank code and layout into a position from 0 to 6. That position selects the
 * column in kPaginas and kFamilias, the list in ItensDoBanco and the rows of both rule tables, so
 * the bank order must be the same everywhere. EscolhasDe gives a radio group's values and captions
 * by name. Controls are referred to by object name throughout, so a rename has to reach each
 * table.
 */
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"

#include <QCoreApplication>

// Marks a caption for the translation tools but leaves it as the plain source text. The radio
// captions are translated later, in pares, under this same context name, and the two must stay
// equal or the lookup finds nothing. Captions in kBanco, kPaginas and kFamilias are still source
// text when read from the tables, so the code that shows them has to translate them.
#define TR(texto) QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", texto)

namespace ModalidadeTabelas {

namespace {

// Splits a list of entry forms at its blanks, so "02 10" becomes "02" and "10"; repeated blanks do
// no harm. Forms stay text because the leading zero counts and the length varies: bank 745 uses
// three digits, as in "071". The rule tables below call this while the program's static data is
// being set up, so static objects in other source files must not rely on those tables being
// filled.
QStringList formas(const char* lista) { return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts); }

}  // namespace

//                                  1            33              237 CNAB 240          341        356        409            745
const Banco kBanco[kBancos] = {{1, "TabBrasil", TR("Banco do Brasil"), "pgFormaLancBB"},
                               {33, "TabSantander", TR("Santander"), "pgFormaLancSantander"},
                               {237, "TabBradescoCNAB240", TR("Bradesco CNAB 240"), "pgFormaLancBradesco"},
                               {341, "TabItau", TR("Itaú"), "pgFormaLancItau"},
                               {356, "TabReal", TR("Banco Real"), "pgFormaLancReal"},
                               {409, "TabUnibanco", TR("Unibanco"), "pgFormaLancUnb"},
                               {745, "TabCitibank", TR("Citibank"), "pgFormaLancCtb"}};

// Gives the bank's position in kBanco, or -1 when these tables do not serve it. Bank 341 gives 3.
// Bank 237 gives 2 with the layout "CNAB 240" and -1 with another or an empty one; bank 41 gives
// -1. The layout is compared exactly, blank included, and is ignored for the other banks.
int ChaveDoBanco(int codigo, const QString& leiaute) {
    // The first row with the code decides. For 237 with another layout the search ends at once
    // with -1, which is right only because a code stands in one row; a second row for the same
    // bank would not be reached.
    for (int i = 0; i < kBancos; ++i)
        if (kBanco[i].codigo == codigo) return codigo == 237 && leiaute != QStringLiteral("CNAB 240") ? -1 : i;
    return -1;
}

// The first member is the key by which kFamilias and kRegrasPagina refer to a page; the names
// follow in the order of kBanco. An empty name means that the bank has no such page: "pix" is
// filled at positions 2 and 3, so for banks 237 and 341, and bank 745 has just "credito" and
// "boletos". A page rule should therefore name a page that is filled for its bank. The reader's
// lights look up several of these pages by name, such as TabDupBancariaBB.
const std::vector<Pagina> kPaginas = {
    {"credito", TR("Crédito em Conta"),
     {"TabCreditoCCBB", "TabCreditoCCSantander", "TabCreditoCCBradesco", "TabCreditoCCItau", "TabCreditoCCReal",
      "TabCreditoCCUnb", "TabCreditoCCCtb"}},
    {"boletos", TR("Liquidação de Títulos em Carteira de Cobrança"),
     {"TabDupBancariaBB", "TabDupBancariaSantander", "TabDupBancariaBradesco", "TabDupBancariaItau",
      "TabDupBancariaReal", "TabDupBancariaUnb", "TabDupBancariaCtb"}},
    {"tributos", TR("Tributos e Impostos"),
     {"TabTributoBB", "TabTributoSantander", "TabTributoBradesco", "TabTributoItau", "TabTributoReal", "TabTributoUnb", ""}},
    {"veiculo", TR("Ipva"), {"", "TabIpvaSantander", "TabIpvaBradeco", "TabIpvaItau", "TabIpvaReal", "", ""}},
    {"codbar", TR("Contas e Tributos com Código de Barras"),
     {"", "TabContasTributosComCodigoBarrasSantander", "TabContasTributosComCodigoBarras", "", "", "", ""}},
    {"pix", TR("PIX"), {"", "", "TabPix", "tbPIX", "", "", ""}},
};

// clang-format off
const std::vector<Familia> kFamilias = {
    // The top of the bank tab: entry form and payee.
    {"", Tipo::Combo, "DESCRICAO_MODALIDADE", TR("Forma de Lançamento"), nullptr,
     {"", "", "", "", "", "", ""},
     {"dbFormaLancamento", "dbFormaLancamentoSantander", "DBCBFormaLancamentoBradesco", "dbFormaLancamentoItau",
      "dbFormaLancamentoReal", "dbFormaLancamentoUnb", "dbFormaLancamentoCtb"}},
    {"", Tipo::Edit, "RAZAO_SOCIAL_FAVORECIDO", TR("Favorecido"), nullptr,
     {"pnlFavorecidoBB", "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "pnlFavorecidoItau", "pnlFavorecidoReal",
      "pnlFavorecidoUnb", "pnlFavorecidoCtb"},
     {"dbeFavorecidoBB", "dbeFavorecidoSantander", "dbeFavorecidoBradesco", "dbeFavorecidoItau", "dbeFavorecidoReal",
      "dbeFavorecidoUnb", "dbeFavorecidoCtb"}},
    {"", Tipo::Radio, "TIPO_PESSOA_FAVORECIDO", TR("Tipo Pessoa"), "pessoa",
     {"pnlDadosFavorecidoBB", "pnlDadosFavorecidoSantander", "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoItau",
      "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb"},
     {"rgTipoPessoaBB", "rgTipoPessoaSantander", "rgTipoPessoaBradesco", "rgTipoPessoaItau", "rgTipoPessoaReal",
      "rgTipoPessoaUnb", "rgTipoPessoaCtb"}},
    {"", Tipo::Edit, "CNPJ_CPF_FAVORECIDO", TR("CNPJ/CPF"), nullptr,
     {"pnlDadosFavorecidoBB", "pnlDadosFavorecidoSantander", "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoItau",
      "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb"},
     {"dbeCnpjFavorecidoBB", "dbeCnpjFavorecidoSantander", "dbeCnpjFavorecidoBradesco", "dbeCnpjFavorecidoItau",
      "dbeCnpjFavorecidoReal", "dbeCnpjFavorecidoUnb", "dbeCnpjFavorecidoCtb"}},
    // Bank 341's payer and drawer of a slip.
    {"", Tipo::Edit, "RAZAO_SOCIAL_PAGADOR", TR("Pagador"), nullptr,
     {"", "", "", "pnlPagadorItau", "", "", ""}, {"", "", "", "dbePagadorItau", "", "", ""}},
    {"", Tipo::Edit, "CNPJ_CPF_PAGADOR", TR("CNPJ/CPF Pagador"), nullptr,
     {"", "", "", "pnlPagadorItau", "", "", ""}, {"", "", "", "dbeCnpjPagadorItau", "", "", ""}},
    {"", Tipo::Edit, "RAZAO_SOCIAL_SACADOR", TR("Sacador"), nullptr,
     {"", "", "", "pnlPagadorItau", "", "", ""}, {"", "", "", "dbeSacadorItau", "", "", ""}},
    {"", Tipo::Edit, "CNPJ_CPF_SACADOR", TR("CNPJ/CPF Sacador"), nullptr,
     {"", "", "", "pnlPagadorItau", "", "", ""}, {"", "", "", "dbeCnpjSacadorItau", "", "", ""}},

    // Credit in account.
    {"credito", Tipo::Edit, "CODIGO_BANCO_FORNECEDOR", TR("Banco"), nullptr,
     {"", "", "", "", "", "", ""},
     {"dbeCodBancoForn", "dbeCodBancoFornSantander", "dbeCodBancoFornBradesco", "dbeCodBancoFornItau",
      "dbeCodBancoFornReal", "dbeCodBancoFornUnb", "dbeCodBancoFornCtb"}},
    {"credito", Tipo::Botao, nullptr, TR("Pesquisa Banco"), nullptr,
     {"", "", "", "", "", "", ""},
     {"psqBancoBB1", "psqBancoSantander1", "psqBancoBradesco", "psqBancoItau1", "psqBancoReal1", "psqBancoUnb1",
      "psqBancoCtb1"}},
    {"credito", Tipo::Texto, "BANCO_CREDITO", nullptr, nullptr,
     {"", "", "", "", "", "", ""},
     {"dbtBancoCreditoBB", "dbtBancoCreditoSantander", "dbtBancoCreditoBradesco", "dbtBancoCreditoItau",
      "dbtBancoCreditoReal", "dbtBancoCreditoUnb", "dbtBancoCreditoCtb"}},
    {"credito", Tipo::Rotulo, nullptr, TR("Agência"), nullptr,
     {"", "", "", "", "", "", ""},
     {"lblAgFornBB", "lblAgFornSantander", "lblAgFornBradesco", "lblAgFornItau", "lblAgFornReal", "lblAgFornUnb",
      "lblAgFornCtb"}},
    {"credito", Tipo::Edit, "CODIGO_AGENCIA_FORNECEDOR", nullptr, nullptr,
     {"", "", "", "", "", "", ""},
     {"dbAgFornBB", "dbAgFornSantander", "dbAgFornBradesco", "dbAgFornItau", "dbAgFornReal", "dbAgFornUnb", "dbAgFornCtb"}},
    {"credito", Tipo::Rotulo, nullptr, TR("Dígito"), nullptr,
     {"", "", "", "", "", "", ""},
     {"lblDigAgFornBB", "lblDigAgFornSantander", "lblDigAgFornBradesco", "lblDigAgFornItau", "lblDigAgFornReal",
      "lblDigAgFornUnb", "lblDigAgFornCtb"}},
    {"credito", Tipo::Edit, "DIGITO_AGENCIA_FORNECEDOR", nullptr, nullptr,
     {"", "", "", "", "", "", ""},
     {"dbDigAgFornBB", "dbDigAgFornSantander", "dbDigAgFornBradesco", "dbDigAgFornItau", "dbDigAgFornReal",
      "dbDigAgFornUnb", "dbDigAgFornCtb"}},
    {"credito", Tipo::Rotulo, nullptr, TR("Conta Corrente"), nullptr,
     {"", "", "", "", "", "", ""},
     {"lblContaFornBB", "lblContaFornSantander", "lblContaFornBradesco", "lblContaFornItau", "lblContaFornReal",
      "lblContaFornUnb", "lblContaFornCtb"}},
    {"credito", Tipo::Edit, "CONTA_CORRENTE_FORNECEDOR", nullptr, nullptr,
     {"", "", "", "", "", "", ""},
     {"dbCcFornBB", "dbCcFornSantander", "dbCcFornBradesco", "dbCcFornItau", "dbCcFornReal", "dbCcFornUnb", "dbCcFornCtb"}},
    {"credito", Tipo::Rotulo, nullptr, TR("Dígito"), nullptr,
     {"", "", "", "", "", "", ""},
     {"lblDigContaFornBB", "lblDigContaFornSantander", "lblDigContaFornBradesco", "lblDigContaFornItau",
      "lblDigContaFornReal", "lblDigContaFornUnb", "lblDigContaFornCtb"}},
    {"credito", Tipo::Edit, "DIGITO_CONTA_FORNECEDOR", nullptr, nullptr,
     {"", "", "", "", "", "", ""},
     {"dbDigCcFornBB", "dbDigCcFornSantander", "dbDigCcFornBradesco", "dbDigCcFornItau", "dbDigCcFornReal",
      "dbDigCcFornUnb", "dbDigCcFornCtb"}},
    {"credito", Tipo::Radio, "TIPO_CONTA", TR("Tipo de Conta"), "conta33",
     {"", "pnlTipoContaSantander", "", "", "", "", ""}, {"", "rgTipoContaSantander", "", "", "", "", ""}},
    {"credito", Tipo::Radio, "CODIGO_COMPENSACAO", TR("Câmara de Compensação"), nullptr,
     {"", "pnlCamaraCompensacaoSantander", "", "", "", "", ""},
     {"rgCamaraCompensacaoBB", "rgCamaraCompensacaoSantander", "", "", "rgCamaraCompensacaoReal",
      "rgCamaraCompensacaoUnb", ""}},
    {"credito", Tipo::Radio, "FINALIDADE_DOC", TR("Tipo do Serviço / Tipo do Pagamento"), nullptr,
     {"pnlTipoServPagBB", "pnlTipoServicoSantander", "", "", "", "", ""},
     {"rgTipoServicoBB", "rgTipoServicoSantander", "rgTipoServicoBradesco", "rgTipoServicoItau", "rgTipoServicoReal",
      "rgTipoServicoUnb", ""}},
    {"credito", Tipo::Edit, "CODIGO_FILIAL", TR("Filial"), nullptr,
     {"", "", "", "", "", "", "pnlFilialCCCtb"}, {"", "", "", "", "", "", "dbeFilialCitiBank"}},

    // Bank slips.
    {"boletos", Tipo::Layout, nullptr, TR("Entrada"), nullptr,
     {"", "", "", "", "", "", ""},
     {"rgTipoLayoutBB", "rgTipoLayoutSantander", "rgTipoLayoutBradesco", "rgTipoLayoutItau", "rgTipoLayoutReal",
      "rgTipoLayoutUnb", "rgTipoLayoutCtb"}},
    {"boletos", Tipo::CodBar, nullptr, TR("Código de Barras"), nullptr,
     {"", "", "", "", "", "", ""},
     {"edtCodBarBB", "edtCodBarSantander", "edtCodBarBradesco", "edtCodBarItau", "edtCodBarReal", "edtCodBarUnb",
      "edtCodBarCtb"}},
    {"boletos", Tipo::Check, "PAGAMENTO_FGTS", TR("Pagamento FGTS"), nullptr,
     {"", "", "", "", "", "", ""}, {"ckPagFGTSBB", "", "", "", "ckPagFGTSReal", "", ""}},
    {"boletos", Tipo::Radio, "FINALIDADE_DOC", TR("Tipo do Serviço / Tipo do Pagamento"), nullptr,
     {"", "", "", "", "", "", ""},
     {"rgTipoServicoDupBB", "cxDBRadioGroup16", "rgTipoServicoDupBradesco", "rgTipoServicoDupItau",
      "rgTipoServicoDupReal", "", ""}},

    // Taxes without bar code.
    {"tributos", Tipo::Radio, "TIPO_CONTRIBUINTE", TR("Tipo de Identificação do Contribuinte"), nullptr,
     {"", "", "", "", "", "", ""},
     {"rgTipoContribuinteBB", "rgTipoContribuinteSantander", "rgTipoContribuinteBradesco", "rgTipoContribuinteItau",
      "rgTipoContribuinteReal", "rgTipoContribuinteUnb", ""}},
    {"tributos", Tipo::Edit, "ID_CONTRIBUINTE", TR("Identificação do Contribuinte"), nullptr,
     {"", "", "", "", "", "", ""},
     {"dbeIdContribuinteBB", "dbeIdContribuinteSantander", "dbeIdContribuinteBradesco", "dbeIdContribuinteItau",
      "dbeIdContribuinteReal", "dbeIdContribuinteUnb", ""}},
    {"tributos", Tipo::Edit, "CODIGO_RECEITA_TRIBUTO", TR("Código Receita (Tributo)"), nullptr,
     {"", "", "", "", "", "", ""},
     {"dbeReceitaTributoBB", "dbeReceitaTributoSantander", "dbeReceitaTributoBradesco", "dbeReceitaTributoItau",
      "dbeReceitaTributoReal", "dbeReceitaTributoUnb", ""}},
    {"tributos", Tipo::Botao, nullptr, TR("Pesquisa Código de Pagamento"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "", "", "", "", "psqCodPagGPSUnb", ""}},
    {"tributos", Tipo::Rotulo, nullptr, TR("Exercício"), nullptr,
     {"pnlDataExercicioBB", "pnlDataExercicioSantander", "pnlDataExercicioBradesco", "pnlDataExercicioItau",
      "pnlDataExercicio", "pnlDataExercicioUnb", ""},
     {"lblExercicioBB", "lblExercicioSantander", "lblExercicioBradesco", "lblExercicioItau", "lblExercicio",
      "lblExercicioUnb", ""}},
    {"tributos", Tipo::Edit, "EXERCICIO", nullptr, nullptr,
     {"pnlDataExercicioBB", "pnlDataExercicioSantander", "pnlDataExercicioBradesco", "pnlDataExercicioItau",
      "pnlDataExercicio", "pnlDataExercicioUnb", ""},
     {"dbeExercicioBB", "dbeExercicioSantander", "dbeExercicioBradesco", "dbeExercicioItau", "dbeExercicioReal",
      "dbeExercicioUnb", ""}},
    {"tributos", Tipo::Rotulo, nullptr, TR("Número de Referência"), nullptr,
     {"", "", "pnlNumReferenciaBradesco", "pnlNumReferenciaItau", "", "", ""},
     {"lblReferenciaTributoBB", "lblReferenciaTributoSantander", "lblNumReferenciaBradesco", "lblNumReferenciaItau",
      "lblReferenciaTributo", "lblReferenciaTributoUnb", ""}},
    {"tributos", Tipo::Edit, "NUMERO_REFERENCIA_TRIBUTO", nullptr, nullptr,
     {"", "", "pnlNumReferenciaBradesco", "pnlNumReferenciaItau", "", "", ""},
     {"dbeReferenciaTributoBB", "dbeReferenciaTributoSantander", "dbeNumReferenciaBradesco", "dbeNumReferenciaItau",
      "dbeReferenciaTributo", "dbeReferenciaTributoUnb", ""}},
    {"tributos", Tipo::Edit, "NUMERO_PARCELA_NOTIFICACAO", TR("Número da Parcela / Notificação"), nullptr,
     {"pnlParcelaTributoBB", "pnlParcelaTributoSantander", "pnlParcelaTributoBradesco", "pnlParcelaTributoItau",
      "pnlParcelaTributoReal", "pnlParcelaTributoUnb", ""},
     {"dbeParcelaTributoBB", "dbeParcelaTributoSantander", "dbeParcelaTributoBradesco", "dbeParcelaTributoItau",
      "dbeParcelaTributoReal", "dbeParcelaTributoUnb", ""}},
    {"tributos", Tipo::Edit, "VALOR_RECEITA_BRUTA_ACUMULADA", TR("Receita Bruta Acumulada"), nullptr,
     {"pnlReceitaTributoBB", "pnlReceitaTributoSantander", "pnlReceitaTributoBradesco", "pnlReceitaTributoItau",
      "pnlReceitaTributoReal", "pnlReceitaTributoUnb", ""},
     {"dbeReceitaBrutaBB", "dbeReceitaBrutaSantander", "dbeReceitaBrutaBradesco", "dbeReceitaBrutaItau",
      "dbeReceitaBrutaReal", "dbeReceitaBrutaUnb", ""}},
    {"tributos", Tipo::Edit, "VALOR_OUTRAS_ENTIDADES", TR("Valor Outras Entidades"), nullptr,
     {"pnlValorOutrasEntidadesBB", "pnlValorOutrasEntidadesSantander", "pnlValorOutrasEntidadesBradesco",
      "pnlValorOutrasEntidadesItau", "pnlValorOutrasEntidadesReal", "pnlValorOutrasEntidadesUnb", ""},
     {"dbeOutrasEntidadesBB", "dbeOutrasEntidadesSantander", "dbeOutrasEntidadesBradesco", "dbeOutrasEntidadesItau",
      "dbeOutrasEntidadesReal", "dbeOutrasEntidadesUnb", ""}},
    {"tributos", Tipo::Edit, "INSCRICAO_ESTADUAL", TR("Inscrição Estadual / Cód. Município / N° Declaração"), nullptr,
     {"pnlIeTributoBB", "pnlIeTributoSantander", "pnlIeTributoBradesco", "pnlIeTributoItau", "pnlIeTributoReal",
      "pnlIeTributoUnb", ""},
     {"dbeIeTributoBB", "dbeIeTributoSantander", "dbeIeTributoBradesco", "dbeIeTributoItau", "dbeIeTributoReal",
      "dbeIeTributoUnb", ""}},
    {"tributos", Tipo::Edit, "CODIGO_DIVIDA_ATIVA", TR("Código Dívida Ativa / N° Etiqueta"), nullptr,
     {"pnlDividaAtivaTributoBB", "pnlDividaAtivaTributoSantander", "pnlDividaAtivaTributoBradesco",
      "pnlDividaAtivaTributoItau", "pnlDividaAtivaTributoReal", "pnlDividaAtivaTributoUnb", ""},
     {"dbeDividaAtivaBB", "dbeDividaAtivaSantander", "dbeDividaAtivaBradesco", "dbeDividaAtivaItau",
      "dbeDividaAtivaReal", "dbeDividaAtivaUnb", ""}},
    {"tributos", Tipo::Edit, "VALOR_HONORARIO", TR("Honorários"), nullptr,
     {"", "", "pnlHonorarioBradesco", "pnlHonorarioItau", "", "", ""},
     {"", "", "dbeHonorarioBradesco", "dbeHonorarioItau", "", "", ""}},
    {"tributos", Tipo::Edit, "CODIGO_PARAMETRO_PAG_INSS", TR("Código de Pagamento"), nullptr,
     {"", "", "pnlCodigoPagamentoBradesco", "pnlCodigoPagamento", "", "", ""},
     {"", "", "dbtCodigoPagamentoBradesco", "dbtCodigoPagamentoItau", "", "", ""}},
    {"tributos", Tipo::Botao, nullptr, TR("Pesquisa Código de Pagamento"), nullptr,
     {"", "", "pnlCodigoPagamentoBradesco", "pnlCodigoPagamento", "", "", ""},
     {"", "", "psqCodigoPagamentoBradesco", "psqCodigoPagamentoItau", "", "", ""}},
    {"tributos", Tipo::Texto, "DESCRICAO_PARAMETRO_PAG_INSS", nullptr, nullptr,
     {"", "", "pnlCodigoPagamentoBradesco", "pnlCodigoPagamento", "", "", ""},
     {"", "", "DBText22", "lblCodigoPagamentoItau", "", "", ""}},
    {"tributos", Tipo::Edit, "TIPO_DOCUMENTO", TR("Tipo documento"), nullptr,
     {"", "", "", "", "", "pnlTipoDocumentoTribUnb", ""}, {"", "", "", "", "", "dbeTipoDocumentoUnb", ""}},
    {"tributos", Tipo::Botao, nullptr, TR("Pesquisa Tipo documento"), nullptr,
     {"", "", "", "", "", "pnlTipoDocumentoTribUnb", ""}, {"", "", "", "", "", "psqTipoDocUnb", ""}},
    {"tributos", Tipo::Radio, "FINALIDADE_DOC", TR("Tipo do Serviço / Tipo do Pagamento"), nullptr,
     {"pnlTipoServicoTributoBB", "pnlTipoServicoTributoSantander", "pnlTipoServicoTributoBradesco",
      "pnlTipoServicoTributoItau", "pnlTipoServicoTributoReal", "pnlTipoServicoTributoUnb", ""},
     {"cxDBRadioGroup6", "cxDBRadioGroup14", "cxDBRadioGroup25", "cxDBRadioGroup11", "cxDBRadioGroup2",
      "cxDBRadioGroup7", ""}},
    {"tributos", Tipo::Edit, "ID_FGTS", TR("Identificação do FGTS"), nullptr,
     {"pnlFGTSBB", "pnlFGTSSantander", "", "", "pnlFGTSReal", "", ""},
     {"dbeIdFgtsBB", "dbeIdFgtsSantander", "", "", "dbeIdFgtsReal", "", ""}},
    {"tributos", Tipo::Edit, "NUMERO_LACRE_CONECT_SOCIAL", TR("Lacre Conectividade Social"), nullptr,
     {"pnlFGTSBB", "pnlFGTSSantander", "", "", "pnlFGTSReal", "", ""},
     {"dbeLacreBB", "dbeLacreSantander", "", "", "dbeLacreReal", "", ""}},
    {"tributos", Tipo::Edit, "DIGITO_LACRE_CONECT_SOCIAL", TR("Dígito"), nullptr,
     {"pnlFGTSBB", "pnlFGTSSantander", "", "", "pnlFGTSReal", "", ""},
     {"dbeDigitoLacreBB", "dbeDigitoLacreSantander", "", "", "dbeDigitoLacreReal", "", ""}},

    // Vehicle taxes.
    {"veiculo", Tipo::Edit, "RENAVAM", TR("Renavam"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "dbeRenavamSantander", "dbeRenavamBradesco", "dbeRenavamItau", "dbeRenavamReal", "", ""}},
    {"veiculo", Tipo::Edit, "PLACA", TR("Placa"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "dbePlacaSantander", "dbePlacaBradesco", "dbePlacaItau", "dbePlacaReal", "", ""}},
    {"veiculo", Tipo::Edit, "UNIDADE_FEDERATIVA", TR("UF"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "dbeUfSantander", "dbeUfBradesco", "dbeUfItau", "dbeUfReal", "", ""}},
    {"veiculo", Tipo::Edit, "CODIGO_MUNICIPIO", TR("Código Município"), nullptr,
     {"", "", "", "", "", "", ""},
     {"", "dbeMunicipioSantander", "dbeMunicipioBradesco", "dbeMunicipioItau", "dbeMunicipioReal", "", ""}},
    {"veiculo", Tipo::Edit, "EXERCICIO", TR("Exercício (AAAA)"), nullptr,
     {"", "", "", "", "", "", ""},
     {"", "dbeExercicioIpvaSantander", "dbeExercicioIpvaBradesco", "dbeExercicioIpvaItau", "dbeExercicioIpvaReal", "", ""}},
    {"veiculo", Tipo::Radio, "NUMERO_PARCELA_NOTIFICACAO", TR("Parcela"), nullptr,
     {"", "pnlParcelaIpvaSantander", "pnlParcelaIpvaBradesco", "pnlParcelaIpvaItau", "pnlParcelaIpvaReal", "", ""},
     {"", "rgParcelaIpvaSantander", "rgParcelaIpvaBradesco", "rgParcelaIpvaItau", "rgParcelaIpvaReal", "", ""}},

    // Accounts and taxes with bar code (the entry: U_Titulo_Pagar_Detalhe_ModalidadeTributos.cpp).
    {"codbar", Tipo::Data, "DATA_PAGAMENTO_BOLETO", TR("Data Pagamento"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "dbdPagamentoSantander", "dbdPagamentoBradesco", "", "", "", ""}},

    // PIX.
    {"pix", Tipo::Radio, "TIPO_CHAVE", TR("Tipo de Chave"), "chave",
     {"", "", "", "", "", "", ""}, {"", "", "cxDBRG_tipo_chave_pix", "cxTipoChave", "", "", ""}},
    {"pix", Tipo::Memo, "CHAVE_PIX", TR("Chave Pix"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "", "DBM_chave_pix", "memoChave", "", "", ""}},
    {"pix", Tipo::Memo, "PIX_QRCODE", TR("Pix QR-CODE"), nullptr,
     {"", "", "", "", "", "", ""}, {"", "", "DBM_pix_qrcode", "memoQRCode", "", "", ""}},
    {"pix", Tipo::Radio, "TIPO_CONTA", TR("Tipo de Conta"), "contapix",
     {"", "", "", "", "", "", ""}, {"", "", "cxDBRG_tipo_conta_pix", "cxTipoContaItau", "", "", ""}},
    {"pix", Tipo::Radio, "FINALIDADE_DOC", TR("Tipo do Serviço / Tipo do Pagamento"), nullptr,
     {"", "", "pnlServicoPixBradesco", "pnlServicoPixItau", "", "", ""}, {"", "", "cxDBRG_tipo_do_pagamento", "cxDBRG_itau_pix", "", "", ""}},
};
// clang-format on

namespace {

// Pairs of value and caption.
Escolhas pares(std::initializer_list<std::pair<const char*, const char*>> lista) {
    // Fills two parallel lists: entry i of valores belongs to entry i of legendas. The order of
    // the pairs is the order of the choices, and other code tests some groups by position, so it
    // is part of the meaning. Captions are translated at the time of the call, so a list kept
    // across a change of language holds the old texts.
    Escolhas e;
    for (const auto& [valor, legenda] : lista) {
        // The value is a code for the database field and is not translated.
        e.valores << QString::fromUtf8(valor);
        // The context must be the one given in TR, and the caption must match its marked text to
        // the last blank. Without a translation Qt returns the source text, so the caption is
        // still readable.
        e.legendas << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", legenda);
    }
    return e;
}

}  // namespace

// Looks up the choices of a radio group. The key is either a shared list name, such as "chave" or
// "pessoa" in kFamilias, or the object name of the group itself, such as "rgTipoServicoBB". Names
// are compared exactly and with case; two families of names are matched by their beginning and
// then told apart by their ending. The same column can carry different codes from bank to bank, so
// a stored value can be read only with the list of its own group. The lists are built anew at each
// call.
Escolhas EscolhasDe(const QString& lista) {
    const QString l = lista;
    if (l == u"pessoa") return pares({{"F", TR("Física")}, {"J", TR("Jurídica")}});
    // Bank 33 stores letters in TIPO_CONTA, while the PIX pages use the numbers of the next list
    // for the same column. A savings account is "PP" here and "03" there.
    if (l == u"conta33") return pares({{"CC", TR("Conta Corrente")}, {"PP", TR("Conta Poupança")}});
    if (l == u"contapix") return pares({{"01", TR("Conta Corrente")}, {"02", TR("Conta Pagamento")}, {"03", TR("Conta Poupança")}});
    // Positions count from 0 while codes count from "01", so the e-mail type is "02" at position 1
    // and CPF/CNPJ is "03" at position 2. ChecaChavePix and TamanhoChavePix work by position: the
    // first looks for the at sign at 1 and for 11 or 14 characters at 2, the second allows 77
    // characters at 1. Reordering this list would apply those checks to the wrong type.
    if (l == u"chave")
        return pares({{"01", TR("Telefone")}, {"02", TR("E-mail")}, {"03", TR("CPF/CNPJ")}, {"04", TR("Chave Aleatória")}});
    // The same four types in the same positions, so the checks by position hold here too, plus a
    // fifth. That one lies at position 4, which ckb_Banrisul_tipo_chave_pixClick takes as leaving
    // the supplier account open for editing.
    if (l == u"chave41")
        return pares({{"01", TR("Telefone")}, {"02", TR("E-mail")}, {"03", TR("CPF/CNPJ")}, {"04", TR("Chave Aleatória")},
                      {"05", TR("Dados Bancários")}});
    // Banks 1 and 356 share these two codes. The group of bank 33 uses them as well, but with its
    // own captions and order, and bank 409 has codes of its own.
    if (l == u"rgCamaraCompensacaoBB" || l == u"rgCamaraCompensacaoReal") return pares({{"700", TR("DOC")}, {"018", TR("TED")}});
    // PIX has to stay third: rgpBanrisulCamaraCompensacaoClick recognises it by position 2, not by
    // the value "009". A further choice belongs after it.
    if (l == u"rgpBanrisulCamaraCompensacao") return pares({{"700", TR("DOC")}, {"018", TR("TED")}, {"009", TR("PIX")}});
    // Here "018" is one of several kinds of TED and DOC comes third, so a position found in the
    // lists above means something else in this one.
    if (l == u"rgCamaraCompensacaoSantander")
        return pares({{"018", TR("TED CIP")}, {"810", TR("TED STR")}, {"700", TR("DOC")}, {"888", TR("TED CIP ou STR")}});
    // DOC is "5" here and "700" in the other groups, although they fill the same column. The value
    // "8" is also named in kRegrasEstado, as "rgCamaraCompensacaoUnb:8".
    if (l == u"rgCamaraCompensacaoUnb") return pares({{"5", TR("DOC")}, {"7", TR("TED")}, {"8", TR("TED Especial")}});
    // Catches the taxpayer groups of the six banks that have a tax page in one test. Only the
    // first two choices differ between them.
    if (l.startsWith(u"rgTipoContribuinte")) {
        // The digits for CNPJ and CPF are swapped between banks. For BB, Real and Bradesco "1" is
        // CNPJ and "2" is CPF; for Santander, Itau and Unb "2" is CNPJ and "1" is CPF. CNPJ comes
        // first on screen in both cases, so position 0 means the same thing everywhere while the
        // stored digit does not.
        const bool cnpj1 = l.endsWith(u"BB") || l.endsWith(u"Real") || l.endsWith(u"Bradesco");
        Escolhas e = cnpj1 ? pares({{"1", TR("CNPJ")}, {"2", TR("CPF")}}) : pares({{"2", TR("CNPJ")}, {"1", TR("CPF")}});
        // The common rest brings the list to eight choices. The codes jump from "4" to "6", so a
        // code cannot be worked out from a position.
        const Escolhas resto = pares({{"3", TR("NIT / PIS / PASEP")}, {"4", TR("CEI")}, {"6", TR("NB")}, {"7", TR("Nº do Título")},
                                      {"8", TR("DEBCAD")}, {"9", TR("REFERÊNCIA")}});
        // Values and captions are extended by the same part in the same order; extending one alone
        // would shift the pairs.
        e.valores << resto.valores;
        e.legendas << resto.legendas;
        return e;
    }
    // Catches the instalment groups of the four banks with a vehicle page; the ending then decides
    // whether DPVAT is offered.
    if (l.startsWith(u"rgParcelaIpva")) {
        // DPVAT, "0", leads the list for Itau and Bradesco alone, giving nine choices against
        // eight. It also moves the rest down by one: "1" is at position 1 for these two and at
        // position 0 for Santander and Real. Use the value, not the position, when comparing
        // banks.
        Escolhas e = l.endsWith(u"Itau") || l.endsWith(u"Bradesco") ? pares({{"0", TR("Pagamento de DPVAT")}}) : Escolhas{};
        // The first two codes are the single payments, so the numbered instalments run two behind
        // their code: "3" is instalment 1 and "8" is instalment 6.
        const Escolhas resto = pares({{"1", TR("Parcela Única com Desconto")}, {"2", TR("Parcela Única sem Desconto")},
                                      {"3", TR("Parcela Nº 1")}, {"4", TR("Parcela Nº 2")}, {"5", TR("Parcela Nº 3")},
                                      {"6", TR("Parcela Nº 4")}, {"7", TR("Parcela Nº 5")}, {"8", TR("Parcela Nº 6")}});
        e.valores << resto.valores;
        e.legendas << resto.legendas;
        return e;
    }
    // The credit page of bank 1. The choices are not sorted by value: "22" comes last, after "98".
    // kRegrasEstado refers to the first one as "rgTipoServicoBB:20", so that value must not change
    // without the rule.
    if (l == u"rgTipoServicoBB")
        return pares({{"20", TR("Pagamento Fornecedor")}, {"30", TR("Pagamento Salários")},
                      {"50", TR("Pagamento Sinistros Segurados")}, {"60", TR("Pagamento Despesas Viajante em Trânsito")},
                      {"70", TR("Pagamento Autorizado")}, {"75", TR("Pagamento Credenciados")},
                      {"80", TR("Pagto Representantes/Vendedores Autorizados")}, {"90", TR("Pagamento Benefícios")},
                      {"98", TR("Pagamento Diversos")}, {"22", TR("Pagamento de Contas, Tributos e Impostos")}});
    // Six groups share this list. By kFamilias they are the slip pages of banks 1 and 356 and the
    // tax pages of banks 1, 33, 356 and 409. The numbered names say nothing of the bank:
    // cxDBRadioGroup6 is bank 1, 14 is bank 33, 2 is bank 356 and 7 is bank 409.
    if (l == u"rgTipoServicoDupBB" || l == u"cxDBRadioGroup6" || l == u"rgTipoServicoDupReal" || l == u"cxDBRadioGroup2" ||
        l == u"cxDBRadioGroup7" || l == u"cxDBRadioGroup14")
        return pares({{"14", TR("Consulta de Tributos a pagar")}, {"22", TR("Pagamento de Contas, Tributos e Impostos")},
                      {"90", TR("Pagamento Benefícios")}, {"98", TR("Pagamentos Diversos")}});
    // The credit pages of banks 356 and 33, and the slip page of bank 33 under the name
    // cxDBRadioGroup16. The list is put together from parts because bank 356 has one choice more
    // and two captions of its own: 14 choices for it, 13 for the other two groups.
    if (l == u"rgTipoServicoReal" || l == u"rgTipoServicoSantander" || l == u"cxDBRadioGroup16") {
        const bool real = l == u"rgTipoServicoReal";
        Escolhas e = pares({{"03", TR("Bloqueto Eletrônico")}, {"10", TR("Pagamento Dividendos")}});
        // The captions differ in one capital letter, yet they are separate source texts for
        // translation, so merging them would change what one of the banks shows.
        const Escolhas consulta = real ? pares({{"14", TR("Consulta de Tributos a pagar")}})
                                       : pares({{"14", TR("Consulta de Tributos a Pagar")}});
        const Escolhas meio = pares({{"20", TR("Pagamento Fornecedor")}, {"22", TR("Pagamento de Contas, Tributos e Impostos")},
                                     {"29", TR("Alegação do Sacado")}});
        // Salaries, "30", are offered for bank 356 alone; for bank 33 this part is empty and adds
        // nothing.
        const Escolhas salarios = real ? pares({{"30", TR("Pagamento Salários")}}) : Escolhas{};
        const Escolhas fim = pares({{"50", TR("Pagamento Sinistros Segurados")}, {"60", TR("Pagamento Despesas Viajante em Trânsito")},
                                    {"70", TR("Pagamento Autorizado")}, {"75", TR("Pagamento Credenciados")}});
        // The same value under two captions. The blank at the end of the second is part of the
        // text by which its translation is found, so trimming it here would lose an existing
        // translation.
        const Escolhas representantes = real ? pares({{"80", TR("Pagamento Representantes/Vendedores Autorizados")}})
                                             : pares({{"80", TR("Pagamento Representantes/Vendedores ")}});
        const Escolhas ultimos = pares({{"90", TR("Pagamento Benefícios")}, {"98", TR("Pagamentos Diversos")}});
        // The order of the parts keeps the values ascending: 03 and 10 from the start, then 14,
        // then 20, 22, 29, then 30 for bank 356, then 50, 60, 70, 75, then 80, and last 90 and 98.
        // A new part must be added to this list as well as declared, or its choices do not appear.
        for (const Escolhas* parte : {&consulta, &meio, &salarios, &fim, &representantes, &ultimos}) {
            e.valores << parte->valores;
            e.legendas << parte->legendas;
        }
        return e;
    }
    // Single digits, with 5 and 6 left out. Values "1" to "4" have rows in kRegrasEstado, while
    // "7" and "8" have none.
    if (l == u"rgTipoServicoUnb")
        return pares({{"1", TR("Pagamento Salários")}, {"2", TR("Pagamento de Fornecedores")}, {"3", TR("Pagamento de Terceiros")},
                      {"4", TR("Seviços")}, {"7", TR("Ordem de Pagamento")}, {"8", TR("Cheque Administrativo")}});
    // Serves the credit page and the PIX page of bank 341. The rules in kRegrasEstado name the
    // choices of rgTipoServicoItau only, so the PIX group is not touched by them. The codes are
    // this bank's own: "10" means dividends here but an international transfer in the list of
    // rgTipoServicoBradesco, though both fill FINALIDADE_DOC.
    if (l == u"rgTipoServicoItau" || l == u"cxDBRG_itau_pix")
        return pares({{"10", TR("Dividendos")}, {"15", TR("Debêntures ")}, {"20", TR("Fornecedores")}, {"22", TR("Tributos")},
                      {"30", TR("Salários")}, {"40", TR("Fundos De Investimentos")}, {"50", TR("Sinistros De Seguros")},
                      {"60", TR("Despesas Viajante Em Trânsito")}, {"80", TR("Representantes Autorizados")},
                      {"90", TR("Benefícios")}, {"98", TR("Diversos")}});
    // The slip pages of banks 341 and 237, with "22" placed last. Each of the three values has its
    // own row per bank in kRegrasEstado: "22" goes with forms 19 and 28 for both, while "20" goes
    // with 30 and 31 and, for bank 341, also with 13.
    if (l == u"rgTipoServicoDupItau" || l == u"rgTipoServicoDupBradesco")
        return pares({{"20", TR("Pagamento Fornecedores")}, {"98", TR("Pagamentos Diversos")}, {"22", TR("Tributos")}});
    // The tax pages of banks 341 and 237, in that order of names. Unlike the tax list of the other
    // banks, it has no "14" for a query.
    if (l == u"cxDBRadioGroup11" || l == u"cxDBRadioGroup25")
        return pares({{"22", TR("Pagamento de Tributos")}, {"90", TR("Pagamento Benefícios")}, {"98", TR("Pagamentos Diversos")}});
    // Shared by the credit and PIX pages of bank 237 and by a third group that kFamilias does not
    // contain. The codes jump from "13" to "16". The blank before the first caption belongs to its
    // translation text. Values "01" to "09" of rgTipoServicoBradesco have rows in kRegrasEstado;
    // the later ones have none.
    if (l == u"rgTipoServicoBradesco" || l == u"cxDBRG_tipo_do_pagamento" || l == u"ckb_sofisa_tipo_do_pagamento")
        return pares({{"01", TR(" Crédito em Conta")}, {"02", TR("Pagamento de Aluguel/Condomínio")},
                      {"03", TR("Pagamento de Duplicata/Títulos")}, {"04", TR("Pagamento de Dividendos")},
                      {"05", TR("Pagamento de Mensalidade Escolar")}, {"06", TR("Pagamento de Salários")},
                      {"07", TR("Pagamento a Fornecedores")}, {"08", TR("Operações de Câmbios/Fundos/Bolsa de Valores")},
                      {"09", TR("Repasse de Arrecadação/Pagamento de Tributos")},
                      {"10", TR("Transferência Internacional em Real")}, {"11", TR("DOC para Poupança")},
                      {"12", TR("DOC para Depósito Judicial")}, {"13", TR("Outros")}, {"16", TR("Pagamento de bolsa auxílio")},
                      {"17", TR("Remuneração à cooperado")}, {"18", TR("Pagamento de honorários")},
                      {"19", TR("Pagamento de prebenda (Remuneração a padres e sacerdotes)")}});
    // An unknown name is not an error: the caller gets two empty lists. A misspelled or renamed
    // group therefore shows up as a group without choices, with no message.
    return {};
}

// The entry forms offered by the bank at a position of kBanco. The position must be 0 to 6, so a
// -1 from ChaveDoBanco has to be sorted out before the call. The lists are built once, at the
// first call, and the returned reference stays valid until the program ends.
const std::vector<Item>& ItensDoBanco(int chave) {
    // Caption first and code second, the reverse of the pairs given to pares. The captions are not
    // marked for translation, and kFamilias binds the form combo to DESCRICAO_MODALIDADE, so a
    // changed caption no longer equals the text in rows already saved. Codes belong to their bank:
    // "05" is a credit to savings for bank 1 and a DARF Simples tax for bank 409, and
    // kRegrasPagina sends them to "credito" and "tributos" accordingly. The lists must stand in
    // the order of kBanco.
    static const std::vector<Item> itens[kBancos] = {
        // 1
        {{"Crédito em Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC/TED - Documento de Crédito", "03"},
         {"Cartão Salário", "04"}, {"Crédito em Conta Poupança", "05"}, {"OP à disposição", "10"},
         {"Liquidação de Títulos do próprio Banco", "30"}, {"Pagamento de Títulos de outros Bancos", "31"},
         {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"},
         {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Tributo - DARJ", "21"},
         {"Tributo - GARE-SP ICMS", "22"}, {"Tributo - GARE-SP DR", "23"}, {"Tributo - GARE-SP ITCMD", "24"}},
        // 33
        {{"Crédito em Conta Corrente", "01"}, {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
         {"Crédito em Conta Poupança", "05"}, {"Ordem de Pagamento/Recibo", "10"},
         {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"},
         {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"},
         {"Caixa \"Autenticação\"", "20"}, {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"},
         {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP, RS e MG", "25"}, {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
         {"Tributo - DPVAT SP, RS e MG", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"},
         {"Liquidação de Títulos outros Bancos", "31"}, {"Ordem de Crédito por Teleprocessamento - OCT", "35"}},
        // 237, "CNAB 240": sorted; the final tab character (and a blank before it in three) is stored.
        {{"Cadastro de favorecidos \t", "99"}, {"Cartão Salário\t", "04"}, {"Cheque Pagamento / Administrativo\t", "02"},
         {"Crédito em Conta Corrente\t", "01"}, {"Crédito em Conta Poupança\t", "05"}, {"Débito em Conta Corrente\t", "50"},
         {"Depósito Judicial em Conta Corrente\t", "71"}, {"Depósito Judicial em Poupança\t", "72"}, {"DOC/TED\t", "03"},
         {"Extrato de Conta Corrente\t", "40"}, {"Extrato de Conta Investimento\t", "73"},
         {"Extrato para Gestão de Caixa\t", "70"}, {"Liquidação de Títulos do Próprio Banco", "30"},
         {"OP à Disposição\t", "10"}, {"Pagamento com Autenticação\t", "20"},
         {"Pagamento de Contas e Tributos com Código de Barras\t", "11"}, {"Pagamento de Títulos de Outros Bancos", "31"},
         {"Pix QR-CODE", "47"}, {"Pix Transferência", "45"}, {"TED - Mesma Titularidade \t", "43"},
         {"TED - Outra Titularidade \t", "41"}, {"TED para Transferência de Conta Investimento\t", "44"},
         {"Tributo - DARF Normal\t", "16"}, {"Tributo - DARF Simples\t", "18"}, {"Tributo - DARJ\t", "21"},
         {"Tributo - DPVAT\t", "27"}, {"Tributo - GARE-SP DR\t", "23"}, {"Tributo - GARE-SP ICMS\t", "22"},
         {"Tributo - GARE-SP ITCMD\t", "24"}, {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
         {"Tributo - IPTU - Prefeituras\t", "19"}, {"Tributo - IPVA\t", "25"}, {"Tributo - Licenciamento\t", "26"}},
        // 341
        {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"}, {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"}, {"DOC \"C\"", "03"},
         {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"}, {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
         {"DOC \"D\"", "07"}, {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"}, {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
         {"DARF NORMAL", "16"}, {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"}, {"DARF SIMPLES", "18"}, {"IPTU", "19"},
         {"GARE - SP ICMS", "22"}, {"IPVA", "25"}, {"DPVAT", "27"}, {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
         {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"}, {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
         {"TED - OUTRO TITULAR", "41"}, {"TED - MESMO TITULAR", "43"}, {"CARTÃO SALÁRIO", "60"},
         {"PIX TRANSFERÊNCIA", "45"}, {"PIX QR-CODE", "47"}},
        // 356
        {{"Crédito em Conta Corrente", "01"}, {"Cheque Pagamento / Administrativo", "02"}, {"DOC / TED", "03"},
         {"Recibo (OP à Disposição)", "10"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"},
         {"Tributo - DARF Normal", "16"}, {"Tributo - GPS (Guia da Previdência Social)", "17"},
         {"Tributo - DARF Simples", "18"}, {"Pagamento com Autenticação", "20"}, {"Tributo - GARE SP ICMS", "22"},
         {"Tributo - GARE SP DR", "23"}, {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP", "25"},
         {"Tributo - Licenciamento SP", "26"}, {"Tributo - DPVAT SP", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"},
         {"Pagamento de Títulos de Outros Bancos", "31"}, {"TED - Outra Titularidade", "41"},
         {"TED - Mesma Titularidade", "43"}},
        // 409
        {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"}, {"Crédito em Conta Corrente do Unibanco", "02"},
         {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
         {"Ordem Pagamento/Cheque Administrativo", "04"}, {"Liquidação de Títulos do Próprio Banco", "30"},
         {"Pagamento de Títulos de Outros Bancos", "31"}, {"Tributo - DARF Simples", "05"}, {"Tributo - DARF Normal", "06"},
         {"Tributo - GPS (Guia da Previdência Social)", "07"}},
        // 745
        {{"DOC COMPE", "071"}, {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
         {"Cheque administrativo", "073"}, {"Pagamento de título bancário (Ficha de Compensação)", "081"},
         {"TED (novo)", "083"}},
    };
    return itens[chave];
}

// clang-format off
const std::vector<RegraPagina> kRegrasPagina = {
    // Bank 1.
    {0, formas("01 02 03 04 05 10"), "credito", 1, 1, {}},
    {0, formas("30 31"), "boletos", 1, 1, {}},
    {0, formas("11"), "boletos", 1, 0,
     {{'-', "pnlDataExercicioBB"}, {'-', "pnlParcelaTributoBB"}, {'-', "pnlReceitaTributoBB"},
      {'-', "pnlValorOutrasEntidadesBB"}, {'-', "pnlIeTributoBB"}, {'-', "pnlDividaAtivaTributoBB"},
      {'-', "pnlTipoServicoTributoBB"}}},
    {0, formas("16 17 18 21 22 23 24"), "tributos", 0, 0,
     {{'-', "pnlFGTSBB"}, {'-', "pnlTipoServicoTributoBB"}, {'+', "pnlDataExercicioBB"}}},
    {0, formas("16"), "", -1, -1,
     {{'-', "pnlParcelaTributoBB"}, {'-', "pnlDividaAtivaTributoBB"}, {'-', "pnlReceitaTributoBB"},
      {'+', "pnlValorOutrasEntidadesBB"}, {'-', "pnlIeTributoBB"}, {'=', "lblExercicioBB", TR("Exercício (DDMMAAAA)")}}},
    {0, formas("17"), "", -1, -1,
     {{'-', "pnlParcelaTributoBB"}, {'-', "pnlDividaAtivaTributoBB"}, {'-', "pnlReceitaTributoBB"},
      {'+', "pnlValorOutrasEntidadesBB"}, {'-', "pnlIeTributoBB"}, {'=', "lblExercicioBB", TR("Exercício (MMAAAA)")}}},
    {0, formas("18"), "", -1, -1,
     {{'-', "pnlParcelaTributoBB"}, {'-', "pnlDividaAtivaTributoBB"}, {'+', "pnlReceitaTributoBB"},
      {'+', "pnlValorOutrasEntidadesBB"}, {'-', "pnlIeTributoBB"}, {'=', "lblExercicioBB", TR("Exercício (MMAAAA)")}}},
    {0, formas("21"), "", -1, -1,
     {{'-', "pnlParcelaTributoBB"}, {'-', "pnlDividaAtivaTributoBB"}, {'-', "pnlReceitaTributoBB"},
      {'-', "pnlValorOutrasEntidadesBB"}, {'+', "pnlIeTributoBB"},
      {'=', "lblExercicioBB", TR("Exercício (MMAAAA) / N° Parcela")}}},
    {0, formas("22 23 24"), "", -1, -1,
     {{'+', "pnlParcelaTributoBB"}, {'+', "pnlDividaAtivaTributoBB"}, {'-', "pnlReceitaTributoBB"},
      {'+', "pnlValorOutrasEntidadesBB"}, {'+', "pnlIeTributoBB"}, {'=', "lblExercicioBB", TR("Exercício (MMAAAA)")}}},

    // Bank 33.
    {1, formas("01 05 10"), "credito", 1, 1,
     {{'-', "pnlFGTSSantander"}, {'-', "pnlTipoContaSantander"}, {'-', "pnlCamaraCompensacaoSantander"},
      {'+', "pnlTipoServicoSantander"}, {'-', "TabContasTributosComCodigoBarrasSantander"}}},
    {1, formas("03"), "credito", 1, 1,
     {{'-', "pnlFGTSSantander"}, {'+', "pnlTipoContaSantander"}, {'+', "pnlCamaraCompensacaoSantander"},
      {'+', "pnlTipoServicoSantander"}, {'-', "TabContasTributosComCodigoBarrasSantander"}}},
    {1, formas("20 35"), "credito", 1, 1,
     {{'-', "pnlTipoContaSantander"}, {'-', "pnlCamaraCompensacaoSantander"}, {'+', "pnlTipoServicoSantander"},
      {'-', "TabContasTributosComCodigoBarrasSantander"}}},
    {1, formas("11"), "codbar", 1, 1, {}},
    {1, formas("30 31"), "boletos", 1, 1, {}},
    {1, formas("16 17 18 22 23 24"), "tributos", 0, 0,
     {{'-', "pnlFGTSSantander"}, {'+', "pnlDataExercicioSantander"}, {'+', "pnlTipoServicoTributoSantander"}}},
    {1, formas("16"), "", -1, -1,
     {{'-', "pnlParcelaTributoSantander"}, {'-', "pnlIeTributoSantander"}, {'-', "pnlDividaAtivaTributoSantander"},
      {'-', "pnlReceitaTributoSantander"}, {'+', "pnlValorOutrasEntidadesSantander"},
      {'=', "lblExercicioSantander", TR("Exercício (\"DDMMAAAA\")")}, {'a', "lblReferenciaTributoSantander"},
      {'a', "dbeReferenciaTributoSantander"}}},
    {1, formas("17"), "", -1, -1,
     {{'-', "pnlParcelaTributoSantander"}, {'-', "pnlIeTributoSantander"}, {'-', "pnlDividaAtivaTributoSantander"},
      {'-', "pnlReceitaTributoSantander"}, {'+', "pnlValorOutrasEntidadesSantander"},
      {'=', "lblExercicioSantander", TR("Exercício (\"MMAAAA\")")}, {'d', "lblReferenciaTributoSantander"},
      {'d', "dbeReferenciaTributoSantander"}}},
    {1, formas("18"), "", -1, -1,
     {{'-', "pnlParcelaTributoSantander"}, {'-', "pnlIeTributoSantander"}, {'-', "pnlDividaAtivaTributoSantander"},
      {'+', "pnlReceitaTributoSantander"}, {'+', "pnlValorOutrasEntidadesSantander"},
      {'=', "lblExercicioSantander", TR("Exercício (\"DDMMAAAA\")")}}},
    {1, formas("22 23 24"), "", -1, -1,
     {{'+', "pnlParcelaTributoSantander"}, {'+', "pnlIeTributoSantander"}, {'+', "pnlDividaAtivaTributoSantander"},
      {'-', "pnlReceitaTributoSantander"}, {'-', "pnlValorOutrasEntidadesSantander"},
      {'=', "lblExercicioSantander", TR("Exercício (\"MMAAAA\")")}}},
    {1, formas("25 26 27"), "veiculo", 0, 0, {}},

    // Bank 237, "CNAB 240".
    {2, formas("01 02 03 04 05 10 41 43"), "credito", 1, 1, {}},
    {2, formas("19 30 31"), "boletos", 1, 1, {}},
    {2, formas("11"), "codbar", 1, 1, {}},
    {2, formas("16 17 18 22"), "tributos", 1, 0, {}},
    {2, formas("25 27"), "veiculo", 1, 0, {}},
    {2, formas("45 47"), "pix", -1, -1, {}},
    {2, formas("16 18"), "", -1, -1, {{'=', "lblExercicioBradesco", TR("Exercício (DDMMAAAA)")}}},
    {2, formas("17 22"), "", -1, -1, {{'=', "lblExercicioBradesco", TR("Exercício (MMAAAA)")}}},

    // Bank 341.
    {3, formas("01 02 03 05 06 07 10 41 43 60"), "credito", 1, 1, {}},
    {3, formas("13 19 28 30 31"), "boletos", 1, 1, {}},
    {3, formas("16 17 18 22"), "tributos", 1, 0, {}},
    {3, formas("25 27"), "veiculo", 1, 0, {}},
    {3, formas("45 47"), "pix", -1, -1, {}},
    {3, formas("16 18"), "", -1, -1, {{'=', "lblExercicioItau", TR("Exercício (DDMMAAAA)")}}},
    {3, formas("17 22"), "", -1, -1, {{'=', "lblExercicioItau", TR("Exercício (MMAAAA)")}}},

    // Bank 356.
    {4, formas("01 02 03 10 20 41 43"), "credito", 1, 1, {}},
    {4, formas("30 31"), "boletos", 1, 1, {}},
    {4, formas("11"), "boletos", 1, 0,
     {{'-', "pnlDataExercicio"}, {'-', "pnlParcelaTributoReal"}, {'-', "pnlIeTributoReal"},
      {'-', "pnlDividaAtivaTributoReal"}, {'-', "pnlReceitaTributoReal"}, {'-', "pnlValorOutrasEntidadesReal"},
      {'-', "pnlTipoServicoTributoReal"}}},
    {4, formas("16 17 18 19 22 23 24"), "tributos", 0, 0, {{'-', "pnlFGTSReal"}}},
    {4, formas("16"), "", -1, -1,
     {{'+', "pnlDataExercicio"}, {'-', "pnlParcelaTributoReal"}, {'-', "pnlIeTributoReal"},
      {'-', "pnlDividaAtivaTributoReal"}, {'-', "pnlReceitaTributoReal"}, {'+', "pnlValorOutrasEntidadesReal"},
      {'+', "pnlTipoServicoTributoReal"}, {'=', "lblExercicio", TR("Exercício (\"DDMMAAAA\")")},
      {'a', "lblReferenciaTributo"}, {'a', "dbeReferenciaTributo"}}},
    {4, formas("17"), "", -1, -1,
     {{'+', "pnlDataExercicio"}, {'-', "pnlParcelaTributoReal"}, {'-', "pnlIeTributoReal"},
      {'-', "pnlDividaAtivaTributoReal"}, {'-', "pnlReceitaTributoReal"}, {'+', "pnlValorOutrasEntidadesReal"},
      {'+', "pnlTipoServicoTributoReal"}, {'=', "lblExercicio", TR("Exercício (\"MMAAAA\")")},
      {'d', "lblReferenciaTributo"}, {'d', "dbeReferenciaTributo"}}},
    {4, formas("18"), "", -1, -1,
     {{'+', "pnlDataExercicio"}, {'-', "pnlParcelaTributoReal"}, {'-', "pnlIeTributoReal"},
      {'-', "pnlDividaAtivaTributoReal"}, {'+', "pnlReceitaTributoReal"}, {'+', "pnlValorOutrasEntidadesReal"},
      {'+', "pnlTipoServicoTributoReal"}, {'=', "lblExercicio", TR("Exercício (\"DDMMAAAA\")")}}},
    {4, formas("19"), "", -1, -1,
     {{'-', "pnlDataExercicio"}, {'-', "pnlParcelaTributoReal"}, {'-', "pnlIeTributoReal"},
      {'-', "pnlDividaAtivaTributoReal"}, {'-', "pnlReceitaTributoReal"}, {'-', "pnlValorOutrasEntidadesReal"},
      {'+', "pnlTipoServicoTributoReal"}}},
    {4, formas("22 23 24"), "", -1, -1,
     {{'+', "pnlDataExercicio"}, {'+', "pnlParcelaTributoReal"}, {'+', "pnlIeTributoReal"},
      {'+', "pnlDividaAtivaTributoReal"}, {'-', "pnlReceitaTributoReal"}, {'-', "pnlValorOutrasEntidadesReal"},
      {'+', "pnlTipoServicoTributoReal"}, {'=', "lblExercicio", TR("Exercício (\"MMAAAA\")")}}},
    {4, formas("25 26 27"), "veiculo", 0, 0, {}},

    // Bank 409.
    {5, formas("01 02 03 04"), "credito", 1, 1, {}},
    {5, formas("30 31"), "boletos", 1, 1, {}},
    {5, formas("05 06 07"), "tributos", 1, 0,
     {{'-', "pnlFGTSUnb"}, {'-', "pnlParcelaTributoUnb"}, {'-', "pnlIeTributoUnb"}, {'-', "pnlDividaAtivaTributoUnb"},
      {'+', "pnlDataExercicioUnb"}, {'+', "pnlValorOutrasEntidadesUnb"}, {'+', "pnlTipoServicoTributoUnb"}}},
    {5, formas("05"), "", -1, -1,
     {{'=', "lblExercicioUnb", TR("Exercício (AAAAMMDD)")}, {'-', "pnlTipoDocumentoTribUnb"},
      {'d', "lblReferenciaTributoUnb"}, {'d', "dbeReferenciaTributoUnb"}}},
    {5, formas("06"), "", -1, -1,
     {{'=', "lblExercicioUnb", TR("Exercício (AAAAMMDD)")}, {'-', "pnlTipoDocumentoTribUnb"},
      {'a', "lblReferenciaTributoUnb"}, {'a', "dbeReferenciaTributoUnb"}}},
    {5, formas("07"), "", -1, -1,
     {{'=', "lblExercicioUnb", TR("Exercício (AAAAMM)")}, {'+', "pnlTipoDocumentoTribUnb"},
      {'a', "lblReferenciaTributoUnb"}, {'a', "dbeReferenciaTributoUnb"}}},

    // Bank 745.
    {6, formas("071 072 073 083"), "credito", 1, 1, {}},
    {6, formas("081"), "boletos", 1, 1, {}},
};

// Ties single controls of a bank, given by its position, to entry forms. A target with a colon
// means one choice of a radio group, named by its value in EscolhasDe and not by its place:
// "rgTipoServicoBradesco:05" is the school fee. Reordering a list thus leaves the rows valid,
// while changing a value cuts the link. Forms are compared within their own bank, since the same
// code differs between banks. No target stands twice for one bank. Bank 33 has no rows here; its
// panels are covered by the actions in kRegrasPagina.
const std::vector<RegraEstado> kRegrasEstado = {
    // Bank 1.
    {0, "dbeCodBancoForn", false, formas("10"), true},
    {0, "dbAgFornBB", false, formas("02 10"), true},
    {0, "dbDigAgFornBB", false, formas("02 10"), true},
    {0, "dbCcFornBB", false, formas("02 10"), true},
    {0, "dbDigCcFornBB", false, formas("02 10"), true},
    {0, "rgTipoServicoBB:20", false, formas("05"), true},
    {0, "rgTipoServicoDupBB", false, formas("30 31"), true},
    {0, "pnlTipoServPagBB", true, formas("04"), true},
    {0, "ckPagFGTSBB", true, formas("11"), false},

    // Bank 237, "CNAB 240".
    {2, "dbAgFornBradesco", false, formas("02 10"), true},
    {2, "dbDigAgFornBradesco", false, formas("02 10"), true},
    {2, "dbCcFornBradesco", false, formas("02 10"), true},
    {2, "dbDigCcFornBradesco", false, formas("02 10"), true},
    {2, "lblAgFornBradesco", false, formas("02 10"), true},
    {2, "lblDigAgFornBradesco", false, formas("02 10"), true},
    {2, "lblContaFornBradesco", false, formas("02 10"), true},
    {2, "lblDigContaFornBradesco", false, formas("02 10"), true},
    {2, "rgTipoServicoBradesco:01", false, formas("01 02 03 05 10 41"), false},
    {2, "rgTipoServicoBradesco:02", false, formas("01 02 03 10 41"), false},
    {2, "rgTipoServicoBradesco:03", false, formas("01 02 03 05 10 30 31 41 43"), false},
    {2, "rgTipoServicoBradesco:04", false, formas("16 17 18 19 21 22 25 27"), false},
    {2, "rgTipoServicoBradesco:05", false, formas("01 02 03 04 10 41"), false},
    {2, "rgTipoServicoBradesco:06", false, formas("01 02 03 05 10 41"), false},
    {2, "rgTipoServicoBradesco:07", false, formas("01 02 03 10 41"), false},
    {2, "rgTipoServicoBradesco:08", false, formas("01 02 03 10 41"), false},
    {2, "rgTipoServicoBradesco:09", false, formas("01 02 03 05 06 10 30 31 41 43"), false},
    {2, "rgTipoServicoDupBradesco:20", false, formas("30 31"), false},
    {2, "rgTipoServicoDupBradesco:98", false, formas("13 30 31"), false},
    {2, "rgTipoServicoDupBradesco:22", false, formas("19 28"), false},
    {2, "pnlDataExercicioBradesco", true, formas("16 17 18 22"), false},
    {2, "pnlParcelaTributoBradesco", true, formas("22"), false},
    {2, "pnlReceitaTributoBradesco", true, formas("18"), false},
    {2, "pnlValorOutrasEntidadesBradesco", true, formas("16 17 18"), false},
    {2, "pnlIeTributoBradesco", true, formas("22"), false},
    {2, "pnlDividaAtivaTributoBradesco", true, formas("22"), false},
    {2, "pnlHonorarioBradesco", true, formas("22"), false},
    {2, "pnlCodigoPagamentoBradesco", true, formas("16"), false},
    {2, "pnlTipoServicoTributoBradesco", true, formas("16 17 18 22"), false},
    {2, "pnlNumReferenciaBradesco", true, formas("16"), false},

    // Bank 341.
    {3, "dbAgFornItau", false, formas("02 10"), true},
    {3, "dbDigAgFornItau", false, formas("02 10"), true},
    {3, "dbCcFornItau", false, formas("02 10"), true},
    {3, "dbDigCcFornItau", false, formas("02 10"), true},
    {3, "lblAgFornItau", false, formas("02 10"), true},
    {3, "lblDigAgFornItau", false, formas("02 10"), true},
    {3, "lblContaFornItau", false, formas("02 10"), true},
    {3, "lblDigContaFornItau", false, formas("02 10"), true},
    {3, "rgTipoServicoItau:10", false, formas("01 02 03 05 10 41"), false},
    {3, "rgTipoServicoItau:40", false, formas("01 02 03 05 10 41"), false},
    {3, "rgTipoServicoItau:15", false, formas("01 02 03 10 41"), false},
    {3, "rgTipoServicoItau:50", false, formas("01 02 03 10 41"), false},
    {3, "rgTipoServicoItau:60", false, formas("01 02 03 10 41"), false},
    {3, "rgTipoServicoItau:20", false, formas("01 02 03 05 06 07 10 13 30 31 41 43"), false},
    {3, "rgTipoServicoItau:80", false, formas("01 02 03 05 06 07 10 13 30 31 41 43"), false},
    {3, "rgTipoServicoItau:22", false, formas("16 17 18 19 21 22 25 27 28 29"), false},
    {3, "rgTipoServicoItau:30", false, formas("01 02 03 10 41 60"), false},
    {3, "rgTipoServicoDupItau:20", false, formas("13 30 31"), false},
    {3, "rgTipoServicoDupItau:98", false, formas("13 30 31"), false},
    {3, "rgTipoServicoDupItau:22", false, formas("19 28"), false},
    {3, "pnlPagadorItau", true, formas("30 31"), false},
    {3, "pnlDataExercicioItau", true, formas("16 17 18 22"), false},
    {3, "pnlParcelaTributoItau", true, formas("22"), false},
    {3, "pnlReceitaTributoItau", true, formas("18"), false},
    {3, "pnlValorOutrasEntidadesItau", true, formas("16 17 18"), false},
    {3, "pnlIeTributoItau", true, formas("22"), false},
    {3, "pnlDividaAtivaTributoItau", true, formas("22"), false},
    {3, "pnlHonorarioItau", true, formas("22"), false},
    {3, "pnlCodigoPagamento", true, formas("16"), false},
    {3, "pnlTipoServicoTributoItau", true, formas("16 17 18 22"), false},
    {3, "pnlNumReferenciaItau", true, formas("16"), false},

    // Bank 356.
    {4, "pnlParcelaIpvaReal", true, formas("27"), true},
    {4, "dbeCodBancoFornReal", false, formas("01"), true},
    {4, "psqBancoReal1", false, formas("01"), true},
    {4, "dbCcFornReal", false, formas("02 10"), true},
    {4, "dbDigCcFornReal", false, formas("02 10"), true},
    {4, "rgTipoServicoDupReal", false, formas("30 31"), true},
    {4, "ckPagFGTSReal", true, formas("11"), false},

    // Bank 409.
    {5, "pnlReceitaTributoUnb", true, formas("05"), false},
    {5, "psqCodPagGPSUnb", true, formas("07"), false},
    {5, "rgCamaraCompensacaoUnb:8", false, formas("01"), false},
    {5, "rgTipoServicoUnb:1", false, formas("01 02"), false},
    {5, "rgTipoServicoUnb:2", false, formas("01 02"), false},
    {5, "rgTipoServicoUnb:3", false, formas("01 02"), false},
    {5, "rgTipoServicoUnb:4", false, formas("01 02"), false},

    // Bank 745.
    {6, "pnlFilialCCCtb", true, formas("073"), false},
};
// clang-format on

}  // namespace ModalidadeTabelas
