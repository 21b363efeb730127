// The code-with-lookup fields of the parameters detail window: the lookup button, the
// code edit's exit (description or the field's own rule) and F3.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosCompraGadoDetalheMembros.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <iterator>
#include <stdexcept>

namespace {

using enum TRegraSaida;
using enum TFocoPesquisa;

// Marks the text for the translation tools and leaves it a plain const char*. The context must be
// this window's class name, because the rules later hand these same strings to the class's tr(),
// which looks them up under that context.
#define TXT(s) QT_TRANSLATE_NOOP("TF_ParametrosCompraGadoDetalhe", s)

// The double-quoted aliases become the column names of the result. Members 1 and 13 share this
// list, which is narrowed by the database's own company permission function.
constexpr const char* kEmpresas =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZORVE_FIS.EMPRESA "
    "WHERE ZORVE.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1";
constexpr const char* kNaturezas =
    "SELECT codigo_natureza_operacao \"Código\", nome \"Descrição\" FROM ZORVE_MAT.NATUREZA_OPERACAO";
// The ATIVA = 1 test is repeated in the condicao of members 8 and 9. Keep the two in step: a
// category offered here but refused there would be chosen and then get an empty description.
constexpr const char* kCategoriasEntrada =
    "SELECT sequencial_categoria_entrada \"Código\", descricao \"Descrição\" FROM ZORVE_MAT.CATEGORIA_NOTA_ENTRADA "
    "WHERE ativa = 1";
// The third column is there to be read by the user; members 20 and 25 take the result from column
// 1, the code.
constexpr const char* kIndices = "SELECT codigo_indice \"Código\", descricao \"Descrição\", tipo \"Tipo\" FROM ZORVE_FIN.INDICE";
// graxaria = 0 is the same test SaidaDestino applies to a typed code, so the list offers no
// destination that the exit would refuse.
constexpr const char* kDestinos =
    "SELECT id_tipificacao_gado \"Código\", descricao \"Descrição\" FROM ZORVE_PEC.TIPIFICACAO_GADO WHERE graxaria = 0 "
    "ORDER BY id_tipificacao_gado";
// No condition here, and none in SaidaQualidade: a listed quality is one the exit can find.
constexpr const char* kQualidades =
    "SELECT id_qualidade_carcaca \"Código\", descricao \"Descrição\" FROM ZORVE_PEC.QUALIDADE_CARCACA "
    "ORDER BY id_qualidade_carcaca";
constexpr const char* kObjetosCusto =
    "SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" FROM ZORVE_GER.OBJETO_CUSTO WHERE ativo = 1";
// :CODIGO_EMPRESA is filled by PesquisaClick from the current row. It searches the SQL for exactly
// this parameter name, so renaming it here alone would leave it without a value.
constexpr const char* kLayoutsDaEmpresa =
    "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM ZORVE_VEN.LAYOUT_EXP WHERE codigo_empresa = :CODIGO_EMPRESA";
// The operation 'E' is repeated in the condicao of members 36, 39 and 40, which use this list. An
// exit-type code typed into one of them is therefore not found and its description becomes empty.
constexpr const char* kMovimentosEntrada =
    "SELECT codigo_tipo_movimentacao \"Código\", descricao \"Movimentação\" FROM ZORVE_MAT.TIPO_MOVIMENTACAO "
    "WHERE operacao = 'E'";
// The counterpart for members 37, 38 and 41, whose condicao repeats OPERACAO = 'S'.
constexpr const char* kMovimentosSaida =
    "SELECT codigo_tipo_movimentacao \"Código\", descricao \"Movimentação\" FROM ZORVE_MAT.TIPO_MOVIMENTACAO "
    "WHERE operacao = 'S'";
// The description comes first here, so the code is column 2 and each member using this list sets
// resultado = 2. Swapping the columns without changing resultado would store the description in
// the code column.
constexpr const char* kTiposImposto =
    "SELECT /*PRG# 1737*/ descricao \"Descrição\", codigo_tipo_imposto \"Código\" FROM ZORVE_FIS.TIPO_IMPOSTO "
    "WHERE entrada = 1 AND codigo_tipo_imposto NOT IN (1, 2, 3, 4)";

// Register behind the exit of the four commitment members; their lookup has no constant SELECT
// because ListaEmpenho builds it at run time.
constexpr const char* kEmpenho = "ZORVE_GER.EMPENHO";
constexpr const char* kNatureza = "ZORVE_MAT.NATUREZA_OPERACAO";
constexpr const char* kCategoria = "ZORVE_MAT.CATEGORIA_NOTA_ENTRADA";
constexpr const char* kLayout = "ZORVE_VEN.LAYOUT_EXP";
constexpr const char* kMovimento = "ZORVE_MAT.TIPO_MOVIMENTACAO";
constexpr const char* kObjetoCusto = "ZORVE_GER.OBJETO_CUSTO";

// clang-format off
const TMembroCodigo kMembros[] = {
    {.numero = 1, .rotulo = TXT("Empresa"), .coluna = "CODIGO_EMPRESA", .descricao = "RAZAO_SOCIAL", .edit = "DBEdit1",
     .lista = kEmpresas, .tabela = "ZORVE_FIS.EMPRESA", .campoDescricao = "RAZAO_SOCIAL", .chave = "CODIGO_EMPRESA"},
    {.numero = 2, .rotulo = TXT("Empenho"), .coluna = "EMPENHO_TRANSFERENCIA", .descricao = "DESCRICAO_EMPENHO_TRANSF",
     .edit = nullptr, .lista = nullptr, .tabela = kEmpenho, .campoDescricao = "DESCRICAO", .chave = "CODIGO_EMPENHO"},
    {.numero = 3, .rotulo = TXT("Espécie"), .coluna = "CODIGO_ESPECIE_TRANSF", .descricao = "DESCRICAO_ESPECIE_TRANSF",
     .edit = nullptr, .lista = "SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_FIN.ESPECIE_TITULO",
     .regra = Especie, .tabela = "ZORVE_FIN.ESPECIE_TITULO", .campoDescricao = "DESCRICAO", .chave = "CODIGO_ESPECIE"},
    {.numero = 4, .rotulo = TXT("Natureza Fora Estado"), .coluna = "NATUREZA_TRANSF_FORA_UF", .descricao = "TRANSF_FORA_ESTADO",
     .edit = nullptr, .lista = kNaturezas, .tabela = kNatureza, .campoDescricao = "NOME", .chave = "CODIGO_NATUREZA_OPERACAO"},
    {.numero = 5, .rotulo = TXT("Pecuarista"), .coluna = "PECUARISTA_ORDEM_RECEBIMENTO", .descricao = "NOME_PECUARISTA",
     .edit = nullptr, .lista = "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\" FROM ZORVE_VEN.ENTIDADE",
     .tabela = "ZORVE_VEN.ENTIDADE", .campoDescricao = "NOME", .chave = "ID_ENTIDADE"},
    {.numero = 6, .rotulo = TXT("Propriedade Rural"), .coluna = "PROPRIEDADE_ORDEM_RECEBIMENTO", .descricao = "DESCRICAO_PROPRIEDADE",
     .edit = nullptr, .lista = "SELECT ID_PROPRIEDADE_RURAL \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_PEC.PROPRIEDADE_RURAL",
     .tabela = "ZORVE_PEC.PROPRIEDADE_RURAL", .campoDescricao = "DESCRICAO", .chave = "ID_PROPRIEDADE_RURAL"},
    {.numero = 7, .rotulo = TXT("Empenho FUNRURAL"), .coluna = "EMPENHO_FUNRURAL", .descricao = "DESCRICAO_EMPENHO_FUNRURAL",
     .edit = nullptr, .lista = nullptr, .tabela = kEmpenho, .campoDescricao = "DESCRICAO", .chave = "CODIGO_EMPENHO"},
    {.numero = 8, .rotulo = TXT("A Prazo"), .coluna = "CATEGORIA_A_PRAZO", .descricao = "DESCRICAO_CATEGORIA_PRAZO",
     .edit = "DBEdit6", .lista = kCategoriasEntrada, .tabela = kCategoria, .campoDescricao = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_ENTRADA", .condicao = "ATIVA = 1 "},
    {.numero = 9, .rotulo = TXT("A Vista"), .coluna = "CATEGORIA_A_VISTA", .descricao = "DESCRICAO_CATEGORIA_VISTA",
     .edit = "DBEdit7", .lista = kCategoriasEntrada, .tabela = kCategoria, .campoDescricao = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_ENTRADA", .condicao = "ATIVA = 1 "},
    {.numero = 10, .rotulo = TXT("Dentro do Estado"), .coluna = "NATUREZA_DENTRO_ESTADO", .descricao = "DESC_NATUREZA_DENTRO_ESTADO",
     .edit = nullptr, .lista = kNaturezas, .tabela = kNatureza, .campoDescricao = "NOME", .chave = "CODIGO_NATUREZA_OPERACAO"},
    {.numero = 11, .rotulo = TXT("Fora do Estado"), .coluna = "NATUREZA_FORA_ESTADO", .descricao = "DESC_NATUREZA_FORA_ESTADO",
     .edit = nullptr, .lista = kNaturezas, .tabela = kNatureza, .campoDescricao = "NOME", .chave = "CODIGO_NATUREZA_OPERACAO"},
    {.numero = 12, .rotulo = TXT("Ocorrência Acerto"), .coluna = "CODIGO_OCORRENCIA_DEV_PFISICA",
     .descricao = "DESCRICAO_OCORRENCIA_ACERTO", .edit = nullptr,
     .lista = "SELECT codigo_ocorrencia \"Código\", descricao \"Descrição\" FROM ZORVE_PEC.OCORRENCIA WHERE tipo = 'D' "
              "ORDER BY codigo_ocorrencia",
     .campo = 2, .regra = OcorrenciaAcerto, .foco = AposEscolha},
    {.numero = 13, .rotulo = TXT("Empresa de Cobrança"), .coluna = "EMPRESA_COBRANCA", .descricao = "RAZAO_SOCIAL_EMPRESA_COBRANCA",
     .edit = nullptr, .lista = kEmpresas, .regra = EmpresaCobranca, .tabela = "ZORVE_FIS.EMPRESA",
     .campoDescricao = "RAZAO_SOCIAL", .chave = "CODIGO_EMPRESA", .foco = Nunca},
    {.numero = 14, .rotulo = TXT("Complemento"), .coluna = "CATEGORIA_COMPLEMENTO", .descricao = "DESCRICAO_CATEGORIA_COMPL",
     .edit = "DBEdit2",
     .lista = "SELECT sequencial_categoria_entrada \"Código\", descricao \"Descrição\" FROM ZORVE_MAT.CATEGORIA_NOTA_ENTRADA "
              "WHERE nota_complemento = 1 AND ativa = 1",
     .regra = Complemento, .tabela = kCategoria, .campoDescricao = "DESCRICAO", .chave = "SEQUENCIAL_CATEGORIA_ENTRADA",
     .condicao = "NOTA_COMPLEMENTO = 1 and ATIVA = 1 "},
    {.numero = 15, .rotulo = TXT("Dentro do Estado"), .coluna = "NATUREZA_DEV_DENTRO_ESTADO", .descricao = "DESC_NAT_DEV_DENTRO_ESTADO",
     .edit = nullptr, .lista = kNaturezas, .tabela = kNatureza, .campoDescricao = "NOME", .chave = "CODIGO_NATUREZA_OPERACAO"},
    {.numero = 16, .rotulo = TXT("Fora do Estado"), .coluna = "NATUREZA_DEV_FORA_ESTADO", .descricao = "DESC_NAT_DEV_FORA_ESTADO",
     .edit = nullptr, .lista = kNaturezas, .tabela = kNatureza, .campoDescricao = "NOME", .chave = "CODIGO_NATUREZA_OPERACAO"},
    {.numero = 17, .rotulo = TXT("NF Entrada"), .coluna = "CATEGORIA_DEVOLUCAO_ENTRADA", .descricao = "DESCR_CATEGORIA_DEV_ENTRADA",
     .edit = "DBEdit29",
     .lista = "SELECT sequencial_categoria_entrada \"Código\", descricao \"Descrição\" FROM ZORVE_MAT.CATEGORIA_NOTA_ENTRADA "
              "WHERE ativa = 1 ORDER BY sequencial_categoria_entrada",
     .tabela = kCategoria, .campoDescricao = "DESCRICAO", .chave = "SEQUENCIAL_CATEGORIA_ENTRADA", .condicao = " ATIVA = 1 "},
    {.numero = 18, .rotulo = TXT("NF Saída"), .coluna = "CATEGORIA_DEVOLUCAO_SAIDA", .descricao = "DESCR_CATEGORIA_DEV_SAIDA",
     .edit = nullptr,
     .lista = "SELECT sequencial_categoria_pedido \"Código\", descricao \"Descrição\" FROM ZORVE_VEN.CATEGORIA_PEDIDO "
              "WHERE ativa = 1 ORDER BY sequencial_categoria_pedido",
     .tabela = "ZORVE_VEN.CATEGORIA_PEDIDO", .campoDescricao = "DESCRICAO", .chave = "SEQUENCIAL_CATEGORIA_PEDIDO",
     .condicao = "ativa = 1"},
    {.numero = 19, .rotulo = TXT("Ocorrência"), .coluna = "TFSA_CODIGO_OCORRENCIA", .descricao = "Descrição Ocorrência",
     .edit = "edtTFSAOcorrencia",
     .lista = "SELECT codigo_ocorrencia \"Código\", descricao \"Descrição\", tipo \"Tipo\" FROM ZORVE_PEC.OCORRENCIA "
              "WHERE deduzir_acerto = 1",
     .regra = OcorrenciaTFSA},
    {.numero = 20, .rotulo = TXT("Moeda"), .coluna = "TFSA_CODIGO_INDICE", .descricao = "Descrição Índice", .edit = "edtTFSAMoeda",
     .lista = kIndices, .regra = IndiceTFSA, .tabela = "ZORVE_FIN.INDICE", .campoDescricao = "Descricao", .chave = "CODIGO_INDICE"},
    {.numero = 21, .rotulo = TXT("Destino"), .coluna = "TIPIFICACAO_MORTOS", .descricao = "DESCRICAO_DESTINO_MORTOS",
     .edit = nullptr, .lista = kDestinos, .campo = 2, .operador = 3, .regra = Destino},
    {.numero = 22, .rotulo = TXT("Qualidade"), .coluna = "QUALIDADE_MORTOS", .descricao = "DESCRICAO_QUALIDADE_MORTOS",
     .edit = nullptr, .lista = kQualidades, .campo = 2, .operador = 3, .regra = Qualidade},
    {.numero = 23, .rotulo = TXT("Destino"), .coluna = "TIPIFICACAO_SEQUESTRO", .descricao = "DESCRICAO_DESTINO_SEQUEST",
     .edit = nullptr, .lista = kDestinos, .campo = 2, .operador = 3, .regra = Destino},
    {.numero = 24, .rotulo = TXT("Qualidade"), .coluna = "QUALIDADE_SEQUESTRO", .descricao = "DESCRICAO_QUALIDADE_SEQUEST",
     .edit = nullptr, .lista = kQualidades, .campo = 2, .operador = 3, .regra = Qualidade, .limpaRecusado = true},
    {.numero = 25, .rotulo = TXT("Índice"), .coluna = "FUNDESA_CODIGO_INDICE", .descricao = "FUNDESA_DESCRICAO_INDICE",
     .edit = nullptr, .lista = kIndices, .regra = IndiceFundesa},
    {.numero = 26, .rotulo = TXT("Objeto de Custo"), .coluna = "OBJETO_CUSTO_FATURAMENTO", .descricao = "DESCRICAO_OBJETO_CUSTO",
     .edit = nullptr, .lista = kObjetosCusto, .tabela = kObjetoCusto, .campoDescricao = "DESCRICAO", .chave = "CODIGO_OBJETO_CUSTO"},
    {.numero = 27, .rotulo = TXT("Grupo ICMS"), .coluna = "CODIGO_GRUPO_ICMS", .descricao = "DESCRICAO_GRUPO_ICMS", .edit = nullptr,
     .lista = "SELECT descricao \"Descrição\", Codigo_Grupo_Icms \"Código\" FROM ZORVE_VEN.GRUPO_ICMS", .resultado = 2,
     .semBusca = true, .tabela = "ZORVE_VEN.GRUPO_ICMS", .campoDescricao = "Descricao", .chave = "Codigo_Grupo_Icms"},
    {.numero = 28, .rotulo = TXT("Unidade Medida Nota Entrada"), .coluna = "UNIDADE_MEDIDA_NOTA_ENTRADA",
     .descricao = "DESCRICAO_UNIDADE_MEDIDA", .edit = nullptr,
     .lista = "SELECT codigo_unidade_medida \"Código\", descricao \"Descrição\" FROM ZORVE_MAT.UNIDADE_MEDIDA "
              "WHERE visivel_faturamento_entrada = 1",
     .semBusca = true, .regra = UnidadeMedida, .foco = Nunca},
    {.numero = 29, .rotulo = TXT("Layout"), .coluna = "ID_LAYOUT_ETQ_ABATE", .descricao = "DESCRICAO_LAYOUT_ABATE",
     .edit = "dbLayoutAbate",
     .lista = "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM ZORVE_VEN.LAYOUT_EXP WHERE ATIVO = 1",
     .campo = 2, .operador = 3, .regra = Layout, .tabela = kLayout, .campoDescricao = "DESCRICAO", .chave = "ID_LAYOUT_EXP"},
    {.numero = 30, .rotulo = TXT("Layout Etiqueta Identificação"), .coluna = "ID_LAYOUT_ETQ_IDENTIFICA_ABATE",
     .descricao = "DESCRICAO_LAYOUT_ID", .edit = nullptr, .lista = kLayoutsDaEmpresa, .campo = 2, .operador = 3,
     .tabela = kLayout, .campoDescricao = "DESCRICAO", .chave = "ID_LAYOUT_EXP", .f3 = TTeclaF3::BotaoVisivel},
    {.numero = 31, .rotulo = TXT("Motivo Desclassificação Padrão"), .coluna = "MOTIVO_DESCLASSIFICA_CANALETA",
     .descricao = "DESCRICAO_MOTIVO_DESCLASSIFICA", .edit = nullptr,
     .lista = "SELECT sigla \"Sigla\", descricao \"Descrição\" FROM ZORVE_PEC.MOTIVO_DESCLASSIFICACAO WHERE nvl(ativo, 1) = 1",
     .campo = 2, .operador = 3, .regra = Motivo},
    {.numero = 32, .rotulo = TXT("Layout"), .coluna = "ID_LAYOUT_ETIQUETA_COURO", .descricao = "DESCRICAO_LAYOUT_COURO",
     .edit = nullptr, .lista = kLayoutsDaEmpresa, .campo = 2, .operador = 3, .tabela = kLayout, .campoDescricao = "DESCRICAO",
     .chave = "ID_LAYOUT_EXP", .f3 = TTeclaF3::BotaoVisivel},
    {.numero = 33, .rotulo = TXT("Layout Etiqueta"), .coluna = "LAYOUT_ETIQUETA_CLASSIFICACAO", .descricao = "ETIQUETA",
     .edit = "DBEdit22",
     .lista = "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM ZORVE_VEN.LAYOUT_EXP "
              "WHERE codigo_empresa = :CODIGO_EMPRESA AND ATIVO = 1",
     .campo = 2, .operador = 3, .regra = Layout, .tabela = kLayout, .campoDescricao = "DESCRICAO", .chave = "ID_LAYOUT_EXP"},
    {.numero = 34, .rotulo = TXT("API"), .coluna = "ID_API_CLASS_AUTO_CARCACA", .descricao = "DESC_API_CLASS_AUTO_CARCACA",
     .edit = nullptr,
     .lista = "SELECT id_integracao_api \"Código\", nome \"Descrição\" FROM ZORVE_MAT.INTEGRACAO_API ORDER BY nome",
     .campo = 2, .operador = 3, .regra = Classificacao, .tabela = "ZORVE_MAT.INTEGRACAO_API", .campoDescricao = "NOME",
     .chave = "ID_INTEGRACAO_API", .f3 = TTeclaF3::Saida,
     .naoCadastrado = TXT("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!")},
    {.numero = 35, .rotulo = TXT("Qualidade Padrão"), .coluna = "ID_QUALIDADE_CARCACA_IA", .descricao = "DESCR_QUAL_PADRAO_CARCACA",
     .edit = nullptr, .lista = kQualidades, .campo = 2, .operador = 3, .regra = Classificacao,
     .tabela = "ZORVE_PEC.QUALIDADE_CARCACA", .campoDescricao = "DESCRICAO", .chave = "ID_QUALIDADE_CARCACA",
     .f3 = TTeclaF3::Saida,
     .naoCadastrado = TXT("Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!")},
    {.numero = 36, .rotulo = TXT("Entrada Abate"), .coluna = "CODIGO_TIPO_MOVIMENTACAO", .descricao = "DESCRICAO_TIPO_MOVIMENTACAO",
     .edit = nullptr, .lista = kMovimentosEntrada, .campo = 2, .operador = 3, .regra = Movimento, .tabela = kMovimento,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_TIPO_MOVIMENTACAO", .condicao = "OPERACAO = 'E'", .foco = SePuder},
    {.numero = 37, .rotulo = TXT("Saída Matéria Prima"), .coluna = "TIPO_MOVIMENTACAO_SAIDA", .descricao = "DESCRICAO_TIPO_MOV_SAIDA",
     .edit = nullptr, .lista = kMovimentosSaida, .campo = 2, .operador = 3, .regra = Movimento, .tabela = kMovimento,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_TIPO_MOVIMENTACAO", .condicao = "OPERACAO = 'S'", .foco = SePuder},
    {.numero = 38, .rotulo = TXT("Devolução Matéria Prima"), .coluna = "TIPO_MOV_DEVOLUCAO", .descricao = "DESC_MOV_DEV_SAIDA",
     .edit = nullptr, .lista = kMovimentosSaida, .campo = 2, .operador = 3, .regra = Movimento, .tabela = kMovimento,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_TIPO_MOVIMENTACAO", .condicao = "OPERACAO = 'S'", .foco = SePuder},
    {.numero = 39, .rotulo = TXT("Entrada Matéria Prima"), .coluna = "TIPO_MOVIMENTACAO_ENTRADA",
     .descricao = "DESCRICAO_TIPO_MOV_ENTRADA", .edit = nullptr, .lista = kMovimentosEntrada, .campo = 2, .operador = 3,
     .regra = Movimento, .tabela = kMovimento, .campoDescricao = "DESCRICAO", .chave = "CODIGO_TIPO_MOVIMENTACAO",
     .condicao = "OPERACAO = 'E'", .foco = SePuder},
    {.numero = 40, .rotulo = TXT("Entrada"), .coluna = "TIPO_MOVIMENTACAO_CLASS_ENT", .descricao = "DESC_MOV_CL_ENT",
     .edit = nullptr, .lista = kMovimentosEntrada, .campo = 2, .operador = 3, .regra = Movimento, .tabela = kMovimento,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_TIPO_MOVIMENTACAO", .condicao = "OPERACAO = 'E'", .foco = SePuder},
    {.numero = 41, .rotulo = TXT("Saída"), .coluna = "TIPO_MOVIMENTACAO_CLASS_SAI", .descricao = "DESC_MOV_CL_SAI",
     .edit = nullptr, .lista = kMovimentosSaida, .campo = 2, .operador = 3, .regra = Movimento, .tabela = kMovimento,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_TIPO_MOVIMENTACAO", .condicao = "OPERACAO = 'S'", .foco = SePuder},
    {.numero = 42, .rotulo = TXT("Empenho Compra "), .coluna = "EMPENHO_ADIANTAMENTO", .descricao = "DESCRICAO_EMPENHO_ADIANTAMENTO",
     .edit = nullptr, .lista = nullptr, .tabela = kEmpenho, .campoDescricao = "DESCRICAO", .chave = "CODIGO_EMPENHO"},
    {.numero = 43, .rotulo = TXT("Objeto de Custo Adiantamento"), .coluna = "OBJETO_CUSTO_ADIANTAMENTO",
     .descricao = "DESC_OBJETO_CUSTO_ADIANT", .edit = nullptr, .lista = kObjetosCusto, .tabela = kObjetoCusto,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_OBJETO_CUSTO"},
    {.numero = 44, .rotulo = TXT("Empenho Adiantamento ICMS"), .coluna = "EMPENHO_ADIANTAMENTO_ICMS",
     .descricao = "DESCRICAO_EMPENHO_ADIANT_ICMS", .edit = nullptr, .lista = nullptr, .campo = 2, .tabela = kEmpenho,
     .campoDescricao = "DESCRICAO", .chave = "CODIGO_EMPENHO"},
    {.numero = 45, .rotulo = TXT("Histórico Contábil"), .coluna = "CODIGO_HISTORICO", .descricao = "DESCRICAO_HISTORICO",
     .edit = nullptr,
     .lista = "SELECT codigo_historico \"Código\", descricao \"Descrição\" FROM ZORVE_FIS.HISTORICO ORDER BY descricao",
     .campo = 2, .operador = 3, .regra = Historico},
    // The entry tax types.
    {.numero = 101, .rotulo = TXT("Tipo Imposto Funrural/Descontos"), .coluna = "TIPO_IMPOSTO_FUNRURAL",
     .descricao = "DESCRICAO_IMPOSTO_FUNRURAL", .edit = nullptr, .lista = kTiposImposto, .resultado = 2, .semBusca = true,
     .regra = TipoImposto, .naoCadastrado = TXT("Tipo Imposto Funrural/Descontos não cadastrado !"),
     .naoEntrada = TXT("Tipo Imposto Funrural/Descontos não é do tipo entrada !"), .invalido = TXT("Tipo Imposto inválido !")},
    {.numero = 102, .rotulo = TXT("SENAR"), .coluna = "TIPO_IMPOSTO_SENAR", .descricao = "DESC_TIPO_IMPOSTO_SENAR", .edit = nullptr,
     .lista = kTiposImposto, .resultado = 2, .semBusca = true, .regra = TipoImposto,
     .naoCadastrado = TXT("Tipo Imposto SENAR não cadastrado !"), .naoEntrada = TXT("Tipo Imposto SENAR não é do tipo entrada !"),
     .invalido = TXT("Tipo Imposto inválido !")},
    {.numero = 103, .rotulo = TXT("GILRAT"), .coluna = "TIPO_IMPOSTO_GILRAT", .descricao = "DESC_TIPO_IMPOSTO_GILRAT",
     .edit = nullptr, .lista = kTiposImposto, .resultado = 2, .semBusca = true, .regra = TipoImposto,
     .naoCadastrado = TXT("Tipo Imposto GILRAT não cadastrado !"), .naoEntrada = TXT("Tipo Imposto Gilrat não é do tipo entrada !"),
     .invalido = TXT("Tipo Imposto inválido !")},
    {.numero = 104, .rotulo = TXT("Contribuição Previdênciaria"), .coluna = "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
     .descricao = "DESC_IMPOSTO_CONTRIBUICAO_PREV", .edit = nullptr, .lista = kTiposImposto, .resultado = 2, .semBusca = true,
     .regra = TipoImposto, .naoCadastrado = TXT("Tipo Imposto Contribuição Previdenciária não cadastrado !"),
     .naoEntrada = TXT("Tipo Imposto Contribuição Previdenciária não é do tipo entrada !"),
     .invalido = TXT("Tipo Imposto inválido !")},
    {.numero = 105, .rotulo = TXT("Tipo Imposto Fundepec"), .coluna = "TIPO_IMPOSTO_FUNDEPEC", .descricao = "DESCRICAO_IMPOSTO_FUNDEPEC",
     .edit = "edtTipoImpostoFundepec", .lista = kTiposImposto, .resultado = 2, .semBusca = true, .regra = TipoImposto,
     .naoCadastrado = TXT("Tipo Imposto Fundepec não cadastrado!"), .naoEntrada = TXT("Tipo Imposto Fundepec não é do tipo entrada!"),
     .invalido = TXT("Tipo Imposto inválido!")},
    {.numero = 106, .rotulo = TXT("Tipo Imposto"), .coluna = "TIPO_IMPOSTO_FUNDEINFRA", .descricao = "DESCRICAO_IMPOSTO_FUNDEINFRA",
     .edit = "edtTipoImpostoFundeinfra", .lista = kTiposImposto, .resultado = 2, .semBusca = true, .regra = TipoImposto,
     .naoCadastrado = TXT("Tipo Imposto Fundeinfra não cadastrado!"),
     .naoEntrada = TXT("Tipo Imposto Fundeinfra não é do tipo entrada!"), .invalido = TXT("Tipo Imposto inválido!")},
    {.numero = 107, .rotulo = TXT("Tipo Imposto"), .coluna = "FUNDESA_CODIGO_TIPO_IMPOSTO", .descricao = "FUNDESA_DESCRICAO_TP_IMPOSTO",
     .edit = nullptr, .lista = kTiposImposto, .resultado = 2, .semBusca = true, .regra = TipoImposto,
     .naoCadastrado = TXT("Tipo Imposto informado não cadastrado!"), .naoEntrada = TXT("Tipo Imposto informado não é do tipo entrada!"),
     .invalido = TXT("Tipo Imposto inválido!"), .limpaDescricaoSeInvalido = true},
};
// clang-format on

// F3 in the two automated-classification codes re-checks the typed code instead of
// opening the lookup.
class F3RodaSaida : public QObject {
public:
    // The edit is passed as the parent, so Qt deletes the filter together with the edit and nobody
    // else has to keep or free it.
    F3RodaSaida(QObject* pai, std::function<void()> saida) : QObject(pai), saida_(std::move(saida)) {}

protected:
    // Sees the edit's events before the edit does: false lets an event go on to it, true ends it
    // here.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // The type is tested before the cast because only a key event may be read as a QKeyEvent;
        // everything except a press of F3 passes through untouched.
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F3) return false;
        // The rule reads the field and not the text on screen, so the typed code has to be
        // committed first. A read-only edit, or a commit that returns false, leaves the rule
        // unrun.
        if (auto* edit = qobject_cast<DBEdit*>(objeto); edit && !edit->isReadOnly() && edit->commit()) saida_();
        // F3 is consumed even when the rule did not run, so the edit never reacts to the key on
        // its own.
        return true;
    }

private:
    // Holds the guarded call to CodigoExit that LigaCodigo passes in, with its own copy of the
    // TCodigo.
    std::function<void()> saida_;
};

}  // namespace

// Gives the table itself, not a copy: the pointer stays valid for the whole run and must not be
// freed. quantidade is an output only, and its old value is ignored; it becomes 52, for members 1
// to 45 and 101 to 107.
const TMembroCodigo* MembrosCodigo(int& quantidade) {
    quantidade = static_cast<int>(std::size(kMembros));
    return kMembros;
}

// A linear search comparing exact, case-sensitive text, so "codigo_empresa" would not find
// CODIGO_EMPRESA. The reference points into the static table and may be kept.
const TMembroCodigo& MembroCodigo(const char* coluna) {
    for (const TMembroCodigo& m : kMembros)
        if (std::strcmp(m.coluna, coluna) == 0) return m;
    // Reached only when a caller's constant and the table disagree, a programming error rather
    // than a user's mistake, hence logic_error and no message box.
    throw std::logic_error(std::string("no code field for ") + coluna);
}

// ---- the three handlers of every member --------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::LigaCodigo(const TCodigo& codigo) {
    // The lambdas capture the TCodigo by value, so the caller's object may go away after this
    // call. The button, edit and member it points to must live as long as the connections do.
    connect(codigo.botao, &QPushButton::clicked, this, guard([this, codigo] { PesquisaClick(codigo); }));
    // An assignment, not a connection: the edit has one exit handler, and wiring the same edit
    // again replaces it.
    codigo.edit->onExit = [this, codigo] { CodigoExit(codigo); };
    // Members 34 and 35 get the filter in place of a lookup button, so F3 re-checks their code
    // while a mouse click still opens the list. The other members tie the button to the edit, and
    // their F3 ends up in PesquisaClick.
    if (codigo.membro->f3 == TTeclaF3::Saida)
        codigo.edit->installEventFilter(new F3RodaSaida(codigo.edit, guard([this, codigo] { CodigoExit(codigo); })));
    else
        codigo.edit->setLookupButton(codigo.botao);
}

// Builds the SELECT for members whose lista is null. Parameters the SQL needs are appended to
// valores, which PesquisaClick passes on to the dialog together with the text.
QString TF_ParametrosCompraGadoDetalhe::ListaEmpenho(std::vector<std::pair<QString, QVariant>>& valores) const {
    const QString empenhos = QStringLiteral(
        "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" FROM ZORVE_GER.EMPENHO E "
        "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    // Without a unified chart of accounts the list does not depend on the company, so nothing is
    // added to valores.
    if (plano_contas_unificado != 1) return empenhos;
    // Added only on this path, because only the SQL below contains the parameter. One value serves
    // both places where it appears.
    valores.emplace_back(QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").value());
    // Keeps the commitments whose code is an account of the row's company or of a company that has
    // it as a branch, and whose account gives 0 in the children function. For company 5,
    // registered as a branch of company 2, accounts of 5 and of 2 both count. A code present in
    // both would come out twice, which DISTINCT prevents. The join uses the alias "Código", so
    // that alias must stay as it is in the inner SELECT.
    return QStringLiteral(
               "SELECT DISTINCT X.* FROM (%1) X JOIN ZORVE_FIS.CONTA_CONTABIL CC ON X.\"Código\" = CC.CONTA "
               "WHERE (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN "
               "(SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)) "
               "AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
        .arg(empenhos);
}

// Opens the list, stores the choice in the code column and then runs the same exit rule as a typed
// code, so both ways of filling the field end with the same description and the same refusals.
void TF_ParametrosCompraGadoDetalhe::PesquisaClick(const TCodigo& c) {
    const TMembroCodigo& m = *c.membro;
    // Applies to members 30 and 32, where F3 could arrive while the button is hidden.
    // isVisibleTo(this) asks about the button relative to this window, so the answer does not
    // depend on the window itself being shown.
    if (m.f3 == TTeclaF3::BotaoVisivel && !c.botao->isVisibleTo(this)) return;
    // SePuder, used by the stock movements, moves the focus only to an edit that can be typed in.
    // For AposEscolha and Nunca the focus stays where it is while the dialog is open.
    if (m.foco == TFocoPesquisa::Antes || (m.foco == TFocoPesquisa::SePuder && c.edit->isEnabled() && !c.edit->isReadOnly()))
        c.edit->setFocus();
    std::vector<std::pair<QString, QVariant>> valores;
    QString sql;
    // A null lista is the mark of the commitment members 2, 7, 42 and 44. A new member that
    // forgets its list would silently show commitments.
    if (m.lista) {
        sql = QString::fromUtf8(m.lista);
        // The colon matters: the company list mentions CODIGO_EMPRESA as a column and must not
        // receive a parameter. Of the constant lists, those of members 30, 32 and 33 match.
        if (sql.contains(QLatin1String(":CODIGO_EMPRESA")))
            valores.emplace_back(QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").value());
    } else {
        sql = ListaEmpenho(valores);
    }
    // resultado counts columns from 1. For a tax type it is 2, so from a row holding a description
    // and then code 17 the dialog returns 17.
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, valores, m.resultado, m.campo, m.operador,
                                                       m.semBusca ? pgSingle : pgWordSearch);
    // Null means nothing was chosen. Leaving before edit() keeps the row out of edit mode when the
    // user only looked at the list.
    if (escolhido.isNull()) return;
    // Must come before setValue, and the rules depend on it too: SaidaDestino, SaidaQualidade and
    // SaidaClassificacaoAutomatizada do nothing unless the row is in edit, so without this a
    // chosen code would stay undescribed.
    if (!MainTable->isEditing()) MainTable->edit();
    campo(m.coluna).setValue(escolhido);
    // Only member 12 asks for this. The focus moves before the rule runs, so the user is already
    // in the edit if the code is refused.
    if (m.foco == TFocoPesquisa::AposEscolha) c.edit->setFocus();
    // Called directly so that the description appears at once, without waiting for the user to
    // leave the edit. A rule may throw Abort from here, so code added after this line would not
    // run for a refused choice.
    CodigoExit(c);
}

// The single way into the rules, shared by the edit's exit, the lookup and F3. There is no default
// case: a value added to TRegraSaida without a case here would do nothing at run time, and leaving
// default out lets compilers warn about it.
void TF_ParametrosCompraGadoDetalhe::CodigoExit(const TCodigo& c) {
    switch (c.membro->regra) {
    case TRegraSaida::Descreve:
        // An empty company ends here with no lookup, so RAZAO_SOCIAL is not rewritten. The other
        // members under this rule go on to Descreve even when their code is empty.
        if (c.membro->numero == 1 && campo(c.membro->coluna).isNull()) return;
        Descreve(*c.membro);
        return;
    case TRegraSaida::Especie: SaidaEspecie(c); return;
    case TRegraSaida::OcorrenciaAcerto: SaidaOcorrenciaAcerto(c); return;
    case TRegraSaida::Complemento: SaidaComplemento(c); return;
    case TRegraSaida::OcorrenciaTFSA: SaidaOcorrenciaTFSA(c); return;
    case TRegraSaida::IndiceTFSA: SaidaIndiceTFSA(c); return;
    case TRegraSaida::Destino: SaidaDestino(c); return;
    case TRegraSaida::Qualidade: SaidaQualidade(c); return;
    case TRegraSaida::Motivo: SaidaMotivoDesclassificacao(c); return;
    case TRegraSaida::Classificacao: SaidaClassificacaoAutomatizada(c); return;
    case TRegraSaida::Movimento: SaidaMovimento(c); return;
    case TRegraSaida::Layout: SaidaLayout(c); return;
    case TRegraSaida::IndiceFundesa: SaidaIndiceFundesa(c); return;
    case TRegraSaida::UnidadeMedida: SaidaUnidadeMedida(c); return;
    case TRegraSaida::Historico: SaidaHistorico(c); return;
    case TRegraSaida::TipoImposto: SaidaTipoImposto(c); return;
    case TRegraSaida::EmpresaCobranca: SaidaEmpresaCobranca(c); return;
    }
}

// Needs tabela, campoDescricao and chave, so it serves only members that fill them; the rules for
// members without a register do their own lookup. The result is written whatever it is, so an old
// description does not survive a code that is not found. For member 8 with code 12 it reads
// DESCRICAO where SEQUENCIAL_CATEGORIA_ENTRADA is 12 and ATIVA is 1; if category 12 is inactive,
// the description empties.
void TF_ParametrosCompraGadoDetalhe::Descreve(const TMembroCodigo& m) {
    // The names are taken as Latin-1, unlike the lists and captions, which are UTF-8. Register,
    // column and condition texts in the table must therefore stay plain ASCII.
    const QVariant descricao =
        PesquisaValor(QLatin1String(m.tabela), QLatin1String(m.campoDescricao), QLatin1String(m.chave), campo(m.coluna).value(),
                      m.condicao ? QLatin1String(m.condicao) : QString());
    campo(m.descricao).setValue(descricao);
}

// Sends the user back to a refused code. An exit runs while the focus is still moving to another
// control, so focusing now could be undone by that move; the zero timer waits for the next turn of
// the event loop. Being queued, it also survives the Abort that several rules throw right after.
// With the edit as context, the call is dropped if the edit is destroyed first.
void TF_ParametrosCompraGadoDetalhe::VoltaAoEdit(const TCodigo& c) {
    QTimer::singleShot(0, c.edit, [edit = c.edit] { edit->setFocus(Qt::OtherFocusReason); });
}

namespace {
// Some rules treat 0 like an empty code. Null is tested first, so the conversion to Decimal is
// made only for a field that holds a value.
bool zeroOuVazio(const db::Field& f) { return f.isNull() || f.asDecimal() == Decimal(); }
}  // namespace

// ---- the members with rules of their own ----------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::SaidaEspecie(const TCodigo& c) {
    // Describes through the member's register; the code the user sees is not the key the row
    // stores for the species, so a second lookup follows.
    Descreve(*c.membro);
    // Looks up the species' sequence number by the same code. It is written on every exit, found
    // or not, so the stored key follows the visible code and does not keep that of an earlier
    // species.
    campo("ESPECIE_TRANSFERENCIA")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                QStringLiteral("CODIGO_ESPECIE"), campo(c.membro->coluna).value()));
}

void TF_ParametrosCompraGadoDetalhe::SaidaOcorrenciaAcerto(const TCodigo& c) {
    // A refusal leaves the code and its old description in place and only returns the focus. No
    // Abort is thrown, so the caller carries on normally.
    if (!ValidarOcorrenciaAcerto(campo(c.membro->coluna).asFloat())) {
        VoltaAoEdit(c);
        return;
    }
    // The lookup carries no condition because the validation above has already decided whether the
    // occurrence is acceptable. Member 12 has no tabela, which is why Descreve is not used.
    campo(c.membro->descricao)
        .setValue(PesquisaValor(QStringLiteral("ZORVE_PEC.OCORRENCIA"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_ocorrencia"), campo(c.membro->coluna).value()));
}

void TF_ParametrosCompraGadoDetalhe::SaidaComplemento(const TCodigo& c) {
    // The description doubles as the test. The member's condition demands a complement category
    // that is active, so a null description covers all three reasons named in the message:
    // unknown, not a complement, or inactive.
    Descreve(*c.membro);
    // Emptiness is judged by the text in the edit, with spaces ignored, so a field left blank is
    // accepted without a warning.
    if (c.edit->text().trimmed().isEmpty() || !campo(c.membro->descricao).isNull()) return;
    Dialogs::warning(tr("Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! "));
    // Only the code needs clearing, since Descreve has just left the description null.
    campo(c.membro->coluna).clear();
    VoltaAoEdit(c);
    // Has to be last: it unwinds out of CodigoExit, and neither the clearing nor the queued focus
    // would happen after it.
    throw Abort();
}

void TF_ParametrosCompraGadoDetalhe::SaidaOcorrenciaTFSA(const TCodigo& c) {
    // Both branches below write to the row, so it is put in edit first. Merely passing through
    // this field is enough to do that.
    if (!MainTable->isEditing()) MainTable->edit();
    db::Field& codigo = campo(c.membro->coluna);
    db::Field& descricao = campo(c.membro->descricao);
    // An emptied edit clears both columns and counts as valid; without this early return the
    // lookup would fail and show the warning.
    if (c.edit->text().trimmed().isEmpty()) {
        codigo.clear();
        descricao.clear();
        return;
    }
    // The condition is the same as in the lookup's list. An occurrence that exists but does not
    // deduct from the settlement therefore comes back null, just like an unknown one.
    const QVariant achada = PesquisaValor(QStringLiteral("ZORVE_PEC.OCORRENCIA"), QStringLiteral("Descricao"),
                                          QStringLiteral("CODIGO_OCORRENCIA"), codigo.value(), QStringLiteral("deduzir_acerto = 1"));
    if (achada.isNull()) {
        Dialogs::warning(tr("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique"));
        // Code and description go together, so the row never keeps a refused occurrence. Then the
        // rule returns instead of throwing, unlike the destination and quality rules.
        codigo.clear();
        descricao.clear();
        VoltaAoEdit(c);
        return;
    }
    descricao.setValue(achada);
}

void TF_ParametrosCompraGadoDetalhe::SaidaIndiceTFSA(const TCodigo& c) {
    // The reason this member has its own rule: plain Descreve writes the description without
    // checking the row's state.
    if (!MainTable->isEditing()) MainTable->edit();
    Descreve(*c.membro);
}

void TF_ParametrosCompraGadoDetalhe::SaidaDestino(const TCodigo& c) {
    // Outside edit mode the code cannot have been changed, so walking through the fields costs no
    // query and shows no message.
    if (!MainTable->isEditing()) return;
    db::Field& codigo = campo(c.membro->coluna);
    // A zero is accepted and stays in the code column; only the description is emptied.
    if (zeroOuVazio(codigo)) {
        campo(c.membro->descricao).clear();
        return;
    }
    // The same condition as in kDestinos. A rendering destination is not found, and the message
    // names both possibilities because the result cannot tell them apart.
    const QVariant achado = PesquisaValor(QStringLiteral("ZORVE_PEC.TIPIFICACAO_GADO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("ID_TIPIFICACAO_GADO"), codigo.value(), QStringLiteral("graxaria = 0"));
    if (achado.isNull()) {
        Dialogs::error(tr("Destino não cadastrado ou configurado como \"Graxaria\"!"));
        // The code is cleared for members 21 and 23 alike: this rule does not read limpaRecusado,
        // which only SaidaQualidade consults.
        codigo.clear();
        campo(c.membro->descricao).clear();
        VoltaAoEdit(c);
        throw Abort();
    }
    campo(c.membro->descricao).setValue(achado);
}

void TF_ParametrosCompraGadoDetalhe::SaidaQualidade(const TCodigo& c) {
    // As with destinations, nothing is checked until the row is in edit. A choice from the lookup
    // passes, because PesquisaClick has already put the row in edit.
    if (!MainTable->isEditing()) return;
    db::Field& codigo = campo(c.membro->coluna);
    if (zeroOuVazio(codigo)) {
        campo(c.membro->descricao).clear();
        return;
    }
    // Searched by key alone, as the list has no condition either; null here can only mean that the
    // code has no description to show.
    const QVariant achada = PesquisaValor(QStringLiteral("ZORVE_PEC.QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("ID_QUALIDADE_CARCACA"), codigo.value());
    if (achada.isNull()) {
        Dialogs::warning(tr("Qualidade não Cadastrada no Sistema!"));
        // The focus is merely queued here, so the order of this call and the clearing below makes
        // no difference; all of it must come before the throw.
        VoltaAoEdit(c);
        campo(c.membro->descricao).clear();
        // The two quality members differ here. In member 24 a refused code is removed; in member
        // 22 it stays beside an empty description, so the user can correct what was typed.
        if (c.membro->limpaRecusado) codigo.clear();
        throw Abort();
    }
    campo(c.membro->descricao).setValue(achada);
}

void TF_ParametrosCompraGadoDetalhe::SaidaMotivoDesclassificacao(const TCodigo& c) {
    db::Field& codigo = campo(c.membro->coluna);
    // An empty reason is valid and ends the rule with no query.
    if (codigo.isNull()) return;
    // A reason whose ativo is null counts as active, because nvl turns null into 1. The lookup's
    // list uses the same expression.
    const QVariant achado = PesquisaValor(QStringLiteral("ZORVE_PEC.MOTIVO_DESCLASSIFICACAO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("SIGLA"), codigo.value(), QStringLiteral("nvl(ativo,1) = 1"));
    if (achado.isNull()) {
        Dialogs::warning(tr("Motivo Desclassificação não encontrado, ou não esta ativo!"));
        // The cleared code is the only change made on refusal; this rule does not queue the focus
        // back to the edit.
        codigo.clear();
        throw Abort();
    }
    campo(c.membro->descricao).setValue(achado);
}

// One rule for members 34 and 35: register, key and refusal text all come from the table, so
// another member could use it by filling those fields.
void TF_ParametrosCompraGadoDetalhe::SaidaClassificacaoAutomatizada(const TCodigo& c) {
    // Holds for F3 as well, which gets here through F3RodaSaida after the typed text has been
    // committed.
    if (!MainTable->isEditing()) return;
    const TMembroCodigo& m = *c.membro;
    db::Field& codigo = campo(m.coluna);
    if (zeroOuVazio(codigo)) {
        campo(m.descricao).clear();
        return;
    }
    const QVariant achado =
        PesquisaValor(QLatin1String(m.tabela), QLatin1String(m.campoDescricao), QLatin1String(m.chave), codigo.value());
    if (achado.isNull()) {
        // The text was only marked by TXT in the table and is translated here. Each member with
        // this rule must supply naoCadastrado.
        Dialogs::error(tr(m.naoCadastrado));
        codigo.clear();
        VoltaAoEdit(c);
        campo(m.descricao).clear();
        throw Abort();
    }
    campo(m.descricao).setValue(achado);
}

void TF_ParametrosCompraGadoDetalhe::SaidaMovimento(const TCodigo& c) {
    // Only a null code is treated as empty; 0 is looked up like any other code.
    if (campo(c.membro->coluna).isNull()) {
        campo(c.membro->descricao).clear();
        return;
    }
    // A type of the wrong operation gives no message, just an empty description. For example, a
    // code whose operation is 'S' typed into member 36 is not found, because that member's
    // condition asks for 'E'.
    Descreve(*c.membro);
}

void TF_ParametrosCompraGadoDetalhe::SaidaLayout(const TCodigo& c) {
    db::Field& codigo = campo(c.membro->coluna);
    // Decides whether the layout's state is checked at all. Member 29 is checked whenever it has a
    // code, member 33 only if the row also has a billing cost object. An empty code skips the
    // check and goes straight to Descreve.
    const bool verifica = !codigo.isNull() && (c.membro->numero != 33 || !campo("OBJETO_CUSTO_FATURAMENTO").isNull());
    // The second test runs only if the first holds, so LayoutExportacaoAtivo is not called for an
    // empty code. A result of 0 means inactive.
    if (verifica && LayoutExportacaoAtivo(codigo.asFloat()) == 0) {
        Dialogs::error(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(codigo.asString()));
        // Leaves before Descreve, so an inactive layout gets no new description; its code remains
        // in the field and nothing is thrown.
        return;
    }
    Descreve(*c.membro);
}

void TF_ParametrosCompraGadoDetalhe::SaidaIndiceFundesa(const TCodigo& c) {
    if (!MainTable->isEditing()) MainTable->edit();
    db::Field& codigo = campo(c.membro->coluna);
    // Null, zero and negative codes end the rule before the query, leaving the index's
    // description, title and quote untouched.
    if (codigo.isNull() || codigo.asDecimal() <= Decimal()) return;
    // Reads the index and today's quote in one query. The LEFT JOIN, with the date inside the ON
    // clause, keeps the index when it has no quote today; in WHERE the date would drop that row
    // and the index would look unknown. The title uses the index's symbol when there is one: with
    // cifra "US$" it is "Valor US$", otherwise "Valor Índice". trim_scale removes trailing zeros,
    // so 12.5000 is shown as 12.5.
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT i.descricao,"),
                 QStringLiteral("       CASE WHEN i.cifra IS NOT NULL THEN concat('Valor ', i.cifra) ELSE 'Valor Índice' END titulo,"),
                 QStringLiteral("       v.valor, CAST(trim_scale(v.valor) AS varchar) valor_texto"),
                 QStringLiteral("  FROM zorve_fin.indice i"),
                 QStringLiteral("  LEFT JOIN zorve_fin.valor_indice v ON v.codigo_indice = i.codigo_indice"),
                 QStringLiteral("                                    AND v.data = TRUNC(zorve.sysdate())"),
                 QStringLiteral(" WHERE i.codigo_indice = :codigo_indice")});
    q.paramByName(QStringLiteral("codigo_indice")).setValue(codigo.value());
    q.open();
    // No row means the index itself does not exist, not that today's quote is missing.
    if (q.isEmpty()) {
        campo("FUNDESA_DESCRICAO_INDICE").clear();
        // The same default title the query gives an index without a symbol.
        campo("FUNDESA_DESCRICAO_INDICE_GRID").setAsString(QStringLiteral("Valor Índice"));
        return;
    }
    // Joins name and quote for display: an index described as "Fundesa" with a quote of 12.5000
    // becomes "Fundesa - 12.5".
    campo("FUNDESA_DESCRICAO_INDICE")
        .setAsString(q.fieldByName(QStringLiteral("descricao")).asString() + QStringLiteral(" - ") +
                     q.fieldByName(QStringLiteral("valor_texto")).asString());
    campo("FUNDESA_DESCRICAO_INDICE_GRID").setValue(q.fieldByName(QStringLiteral("titulo")).value());
    // Takes the number itself, not the trimmed text used for display, and is null when the index
    // has no quote for today.
    campo("FUNDESA_COTACAO_INDICE").setValue(q.fieldByName(QStringLiteral("valor")).value());
}

void TF_ParametrosCompraGadoDetalhe::SaidaUnidadeMedida(const TCodigo& c) {
    // With the unit locked the rule must not run, since it would also change the grouping flag and
    // its check box.
    if (!c.edit->isEnabled()) return;
    db::Field& codigo = campo(c.membro->coluna);
    // The condition matches the lookup's list, so a unit not visible for entry billing gets an
    // empty description but no refusal.
    campo(c.membro->descricao)
        .setValue(PesquisaValor(QStringLiteral("ZORVE_MAT.UNIDADE_MEDIDA"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_unidade_medida"), codigo.value(),
                                QStringLiteral("visivel_faturamento_entrada = 1")));
    auto* agrupar = controle("chkAgruparItensValorUnitario");
    // The comparison ignores case, so "kg" counts too. The check box is only made available;
    // whether grouping is on remains the user's choice.
    if (codigo.asString().toUpper() == QLatin1String("KG")) {
        agrupar->setEnabled(true);
        return;
    }
    // The flag goes to 0 before the box is disabled. Otherwise a row switched from KG to another
    // unit would keep grouping on with no way to untick it.
    campo("AGRUPAR_ITENS_VALOR_UNITARIO").setAsInteger(0);
    agrupar->setEnabled(false);
}

void TF_ParametrosCompraGadoDetalhe::SaidaHistorico(const TCodigo& c) {
    // Read once so that both lookups below use the same code.
    const QVariant codigo = campo(c.membro->coluna).value();
    campo(c.membro->descricao)
        .setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_HISTORICO"), codigo));
    // ID_HISTORICO is the key behind the visible code. It is rewritten on every exit along with
    // the description, so the two always come from the same code.
    campo("ID_HISTORICO").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                 QStringLiteral("CODIGO_HISTORICO"), codigo));
}

// Shared by members 101 to 107. TestaTipoImposto gives the verdict, and the member supplies the
// wording and says what is cleared. These members have no tabela, so Descreve cannot serve them.
void TF_ParametrosCompraGadoDetalhe::SaidaTipoImposto(const TCodigo& c) {
    const TMembroCodigo& m = *c.membro;
    db::Field& codigo = campo(m.coluna);
    db::Field& descricao = campo(m.descricao);
    // An empty tax type is valid: it loses its description and is not tested.
    if (codigo.isNull()) {
        descricao.clear();
        return;
    }
    const char* mensagem = nullptr;
    bool limpaCodigo = false;
    // Turns the verdict into the member's own message. Aceito leaves mensagem null, which is how
    // acceptance is recognised below, so a member with this rule must fill all three texts: a null
    // one would let its refusal through.
    switch (TestaTipoImposto(codigo.asDecimal().toInt64())) {
    case TipoImpostoRecusa::NaoCadastrado: mensagem = m.naoCadastrado; break;
    case TipoImpostoRecusa::NaoEntrada: mensagem = m.naoEntrada; break;
    case TipoImpostoRecusa::Invalido:
        mensagem = m.invalido;
        // Only an Invalido verdict can clear the code, and not for member 107, which sets
        // limpaDescricaoSeInvalido.
        limpaCodigo = !m.limpaDescricaoSeInvalido;
        break;
    case TipoImpostoRecusa::Aceito: break;
    }
    if (mensagem) {
        Dialogs::error(tr(mensagem));
        // One of the two columns is cleared, never both. For member 101, Invalido removes the
        // code, while NaoCadastrado and NaoEntrada keep the code and remove the description. For
        // member 107 every refusal removes the description and keeps the code.
        if (limpaCodigo) codigo.clear();
        else descricao.clear();
        VoltaAoEdit(c);
        throw Abort();
    }
    // Needs no condition, since only an accepted type gets this far.
    descricao.setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.TIPO_IMPOSTO"), QStringLiteral("descricao"),
                                     QStringLiteral("codigo_tipo_imposto"), codigo.value()));
}

void TF_ParametrosCompraGadoDetalhe::SaidaEmpresaCobranca(const TCodigo& c) {
    // RAZAO_SOCIAL is the description column of member 1, so this rule depends on the company
    // having been described first. Without that name the billing company's description is left as
    // it is.
    if (campo("RAZAO_SOCIAL").isNull()) return;
    Descreve(*c.membro);
}
