<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ModuleFrame</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>Query</name>
    <message>
        <source>O registro foi alterado por outro usuário. Leia-o novamente antes de gravar.</source>
        <translation>The record was changed by another user. Read it again before saving.</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>SerialPortSetup</name>
    <message>
        <source>Configuração da porta serial</source>
        <translation>Serial port setup</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Bits de dados:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Bits de parada:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Paridade:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Controle de fluxo:</source>
        <translation>Flow control:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the user&apos;s name and password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhe</name>
    <message>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Generate Carcass Weighings</translation>
    </message>
    <message>
        <source>Detalhe das Ordens de Compra de Matéria Prima</source>
        <translation>Raw Material Purchase Order Detail</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negotiation</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Lotes Abate</source>
        <translation>Slaughter Lots</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Bank Accounts</translation>
    </message>
    <message>
        <source>API Integração</source>
        <translation>API Integration</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Guia Recolhimento ICMS</source>
        <translation>ICMS Collection Guide</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Peso Vivo</source>
        <translation>Live Weight</translation>
    </message>
    <message>
        <source>Propriedade Recebimento</source>
        <translation>Receiving Property</translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Request Monitoring</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Preços Negociados</source>
        <translation>Negotiated Prices</translation>
    </message>
    <message>
        <source>&amp;Itens</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>&amp;Tabela de Descontos</source>
        <translation>Discount &amp;Tables</translation>
    </message>
    <message>
        <source>Alterar Preço Negociado</source>
        <translation>Change Negotiated Price</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Item na Ordem de Compra</source>
        <translation>Adds Item to the Purchase Order</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Altera Item da Ordem de Compra</source>
        <translation>Changes Item of the Purchase Order</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Item da Ordem de Compra</source>
        <translation>Deletes Item of the Purchase Order</translation>
    </message>
    <message>
        <source>Inclui Forma de Pagamento</source>
        <translation>Adds Payment Form</translation>
    </message>
    <message>
        <source>Exclui Forma de Pagamento</source>
        <translation>Deletes Payment Form</translation>
    </message>
    <message>
        <source>Disponibilidade de Caixa</source>
        <translation>Cash Availability</translation>
    </message>
    <message>
        <source>Frete por conta do</source>
        <translation>Freight paid by the</translation>
    </message>
    <message>
        <source>Comprador</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Pesquisa Transportadoras</source>
        <translation>Search Carriers</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Inclui Tabela de Desconto</source>
        <translation>Adds Discount Table</translation>
    </message>
    <message>
        <source>Altera Tabela de Desconto</source>
        <translation>Changes Discount Table</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Pesquisa Acessores</source>
        <translation>Search Advisors</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Advisor</translation>
    </message>
    <message>
        <source>Pesquisa Proprietários</source>
        <translation>Search Owners</translation>
    </message>
    <message>
        <source>Pesquisa Propriedades Rurais</source>
        <translation>Search Rural Properties</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Pesquisa Compradores</source>
        <translation>Search Buyers</translation>
    </message>
    <message>
        <source>Pesquisa Procedência</source>
        <translation>Search Origin</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Pesquisa Moedas</source>
        <translation>Search Currencies</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Pesquisa Responsável pelo Abate</source>
        <translation>Search Slaughter Responsible</translation>
    </message>
    <message>
        <source>Resp. Abate</source>
        <translation>Slaughter Resp.</translation>
    </message>
    <message>
        <source>Tipo Abate</source>
        <translation>Slaughter Type</translation>
    </message>
    <message>
        <source>Próprio</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Terceiros</source>
        <translation>Third Parties</translation>
    </message>
    <message>
        <source>Peso Morto</source>
        <translation>Carcass Weight</translation>
    </message>
    <message>
        <source>Mercado Futuro</source>
        <translation>Futures Market</translation>
    </message>
    <message>
        <source>Negociação Mercado Futuro</source>
        <translation>Futures Market Negotiation</translation>
    </message>
    <message>
        <source>Prazo Negociado (dias)</source>
        <translation>Negotiated Term (days)</translation>
    </message>
    <message>
        <source>Pesquisa Ordem de Recebimento</source>
        <translation>Search Receipt Order</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receipt Order</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Link Receipt</translation>
    </message>
    <message>
        <source>&amp;Cartão Assinatura</source>
        <translation>Signature &amp;Card</translation>
    </message>
    <message>
        <source>Compra Transferência</source>
        <translation>Transfer Purchase</translation>
    </message>
    <message>
        <source>Pesar na Balança</source>
        <translation>Weigh at the Scale</translation>
    </message>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Free</translation>
    </message>
    <message>
        <source>Participa Programa Bônus</source>
        <translation>Takes Part in Bonus Programme</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Tracked</translation>
    </message>
    <message>
        <source>Desconsidera Despesas Acessórias</source>
        <translation>Disregards Accessory Expenses</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta Couro</source>
        <translation>Print Hide Label</translation>
    </message>
    <message>
        <source>Inclui Adiantamento na Ordem de Compra</source>
        <translation>Adds Advance to the Purchase Order</translation>
    </message>
    <message>
        <source>Altera Adiantamento da Ordem de Compra</source>
        <translation>Changes Advance of the Purchase Order</translation>
    </message>
    <message>
        <source>Exclui Adiantamento da Ordem de Compra</source>
        <translation>Deletes Advance of the Purchase Order</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Generates Title</translation>
    </message>
    <message>
        <source>Imprimir Recibo</source>
        <translation>Print Receipt</translation>
    </message>
    <message>
        <source>Contratos de Venda</source>
        <translation>Sale Contracts</translation>
    </message>
    <message>
        <source>Preços</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Altera Preços do Lote </source>
        <translation>Changes Lot Prices </translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Carcasses</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Packing List</translation>
    </message>
    <message>
        <source>Imprime Romaneio de Abate</source>
        <translation>Prints Slaughter Packing List</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Alterar Classificação</source>
        <translation>Change Classification</translation>
    </message>
    <message>
        <source>Imprimir Acerto</source>
        <translation>Print Settlement</translation>
    </message>
    <message>
        <source>Liberar Faturamento</source>
        <translation>Release Invoicing</translation>
    </message>
    <message>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Releases Purchase Order for Invoicing.</translation>
    </message>
    <message>
        <source>Cancelar Lote</source>
        <translation>Cancel Lot</translation>
    </message>
    <message>
        <source>Retornar Lote</source>
        <translation>Return Lot</translation>
    </message>
    <message>
        <source>Recibo Único</source>
        <translation>Single Receipt</translation>
    </message>
    <message>
        <source>Carcaças Abatidas</source>
        <translation>Slaughtered Carcasses</translation>
    </message>
    <message>
        <source>Valor Comissão</source>
        <translation>Commission Value</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Gado Recebido</source>
        <translation>Cattle Received</translation>
    </message>
    <message>
        <source>Inclui Conta Bancária</source>
        <translation>Adds Bank Account</translation>
    </message>
    <message>
        <source>Exclui Conta Bancária</source>
        <translation>Deletes Bank Account</translation>
    </message>
    <message>
        <source>Ordem Compra Origem</source>
        <translation>Source Purchase Order</translation>
    </message>
    <message>
        <source>Observação Rendimento</source>
        <translation>Yield Note</translation>
    </message>
    <message>
        <source>Observação Transporte</source>
        <translation>Transport Note</translation>
    </message>
    <message>
        <source>Número Monitoramento</source>
        <translation>Monitoring Number</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
    <message>
        <source>&amp;Modificar</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detail</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Detalhe do Lote</source>
        <translation>Lot &amp;Detail</translation>
    </message>
    <message>
        <source>&amp;Romaneio</source>
        <translation>Packing &amp;List</translation>
    </message>
    <message>
        <source>Visualizar Tudo</source>
        <translation>View All</translation>
    </message>
    <message>
        <source>Observação Recebimento</source>
        <translation>Receipt Note</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Peso Origem (Kg)</source>
        <translation>Origin Weight (Kg)</translation>
    </message>
    <message>
        <source>Rendimento Negociado (%)</source>
        <translation>Negotiated Yield (%)</translation>
    </message>
    <message>
        <source>Prejuízo/Lucro do Lote</source>
        <translation>Lot Loss/Profit</translation>
    </message>
    <message>
        <source>Aumento/Diminuição do Custo</source>
        <translation>Cost Increase/Decrease</translation>
    </message>
    <message>
        <source>Peso Abate (Kg)</source>
        <translation>Slaughter Weight (Kg)</translation>
    </message>
    <message>
        <source>Cabeças Abatidas</source>
        <translation>Heads Slaughtered</translation>
    </message>
    <message>
        <source>Rendimento Real (%)</source>
        <translation>Actual Yield (%)</translation>
    </message>
    <message>
        <source>Peso Líquido Balanção (Kg)</source>
        <translation>Net Weight at Plant Scale (Kg)</translation>
    </message>
    <message>
        <source>Quebra Peso Viagem por Cabeça (Kg)</source>
        <translation>Travel Weight Loss per Head (Kg)</translation>
    </message>
    <message>
        <source>Quebra/Sobra por Cabeça (Kg)</source>
        <translation>Loss/Surplus per Head (Kg)</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Loyalty Bonus</translation>
    </message>
    <message>
        <source>Bônus UE</source>
        <translation>EU Bonus</translation>
    </message>
    <message>
        <source>Bônus Qualidade</source>
        <translation>Quality Bonus</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Cadastrar Escala de Abate</source>
        <translation>Register Slaughter Schedule</translation>
    </message>
    <message>
        <source>Nova Solicitação</source>
        <translation>New Request</translation>
    </message>
    <message>
        <source>Inserir Solicitação de Monitoramento</source>
        <translation>Insert Monitoring Request</translation>
    </message>
    <message>
        <source>Consultar Solicitação de Monitoramento</source>
        <translation>Check Monitoring Request</translation>
    </message>
    <message>
        <source>Alterar Negociação Peso Vivo</source>
        <translation>Change Live Weight Negotiation</translation>
    </message>
</context>
<context>
    <name>TCF_Single_Form7</name>
    <message>
        <source>&lt;coloque um título aqui&gt;</source>
        <translation>&lt;put a title here&gt;</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Limpar Filtro</source>
        <translation>Clear filter</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>A conexão com o banco de dados foi restabelecida.</source>
        <translation>The connection to the database was re-established.</translation>
    </message>
</context>
<context>
    <name>TF_AutenticaSenha</name>
    <message>
        <source>Autenticação da Senha de Email</source>
        <translation>Email password authentication</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar a Senha</source>
        <translation>Confirm the password</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Fechar a tela cancelando o processo</source>
        <translation>Close the window cancelling the process</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Lembrar Senha</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>Informe a senha e confirme!</source>
        <translation>Enter the password and confirm!</translation>
    </message>
</context>
<context>
    <name>TF_Aviso</name>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal code search</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limit to at most</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query&apos;s data</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query&apos;s chart</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. As alterações não gravadas foram descartadas.</source>
        <translation>The connection to the database was lost. The unsaved changes were discarded.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Change the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Locate a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Print the checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. A operação não foi concluída; a próxima ação tentará reconectar.</source>
        <translation>The connection to the database was lost. The operation was not completed; the next action will try to reconnect.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Aplicar o filtro</source>
        <translation>Apply the filter</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar sem filtrar</source>
        <translation>Close without filtering</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or equal</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or equal</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close parenthesis</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final value</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid style: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/>%1</source>
        <translation>Filter error!<byte value="xd"/>Check the SELECTION CRITERION for errors.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>O critério não pode ter ponto e vírgula, comentários, &apos;$&apos; nem parênteses sem par.</source>
        <translation>The criterion may not contain semicolons, comments, &apos;$&apos; or unmatched parentheses.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Aplicar o filtro</source>
        <translation>Apply the filter</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar sem filtrar</source>
        <translation>Close without filtering</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insert criterion</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
    <message>
        <source>Operador inválido: %1</source>
        <translation>Invalid operator: %1</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid format: DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_LoginFaturamento</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>TF_LoginOrdemCompra</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>User name and password do not match!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompra</name>
    <message>
        <source>Ordens de Compra de Matéria Prima</source>
        <translation>Raw Material Purchase Orders</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Close purchase order</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancel approval</translation>
    </message>
    <message>
        <source>Calcula Ordem Compra</source>
        <translation>Calculate purchase order</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Approve purchase order</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?</source>
        <translation>Do you want to e-mail Purchase Order %1 to the Supplier?</translation>
    </message>
    <message>
        <source>É necessário configurar o mail do comprador.</source>
        <translation>The buyer&apos;s e-mail address must be set up.</translation>
    </message>
    <message>
        <source>A senha só pode ser lembrada com a chave dos segredos configurada.</source>
        <translation>The password can only be remembered once the secrets key is set up.</translation>
    </message>
    <message>
        <source>É necessário configurar o mail do fornecedor %1.</source>
        <translation>The e-mail address of supplier %1 must be set up.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF da Ordem de Compra.</source>
        <translation>The Purchase Order PDF could not be written.</translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail...</source>
        <translation>Problems sending the e-mail...</translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail do fornecedor ...</source>
        <translation>Problems sending the e-mail to the supplier ...</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reschedule</translation>
    </message>
    <message>
        <source>Reprogramar ordem de compra para outra data de abate</source>
        <translation>Reschedule the purchase order to another slaughter date</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Close Slaughter Forecast</translation>
    </message>
    <message>
        <source>Fechar Previsão Escala Abate</source>
        <translation>Close slaughter schedule forecast</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production line</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base date</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>C&amp;alcular</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>&amp;Reabrir Previsão Abate</source>
        <translation>&amp;Reopen Slaughter Forecast</translation>
    </message>
    <message>
        <source>Fechar previsão de Escala de Abate por linha</source>
        <translation>Close the slaughter schedule forecast per line</translation>
    </message>
    <message>
        <source>Reabrir previsão de Escala de Abate por linha</source>
        <translation>Reopen the slaughter schedule forecast per line</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Undo closing</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Undo cancellation</translation>
    </message>
    <message>
        <source>Desfazer calculo de acerto</source>
        <translation>Undo settlement calculation</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Undo approval</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>A warehouse of the kind &quot;Third-party stock&quot; must be registered for the producer %1 - %2</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
        <translation>ATTENTION! Operation not allowed! The slaughter schedule of this purchase order is already closed; the producer and the rural property cannot be changed.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!</source>
        <translation>ATTENTION! Operation cancelled: the state of this purchase order was changed by another process!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
        <translation>ATTENTION! The producer must be given!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
        <translation>ATTENTION! The rural property must be given!</translation>
    </message>
    <message>
        <source>Já existe Recebimento para essa Ordem de Compra !<byte value="xd"/>
Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
        <translation>This purchase order already has a receipt!<byte value="xd"/>
To change the producer and/or property of the purchase order, first clear the different-supplier flag in the receipt!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation>ATTENTION! The producer&apos;s CNPJ is not active. Please check and try again.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation>ATTENTION! The status of the CNPJ could not be checked. A connection problem occurred. Please try again later.</translation>
    </message>
    <message>
        <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
        <translation>The producer and/or property will have to be updated in every receipt and invoice of this purchase order. Do you want to continue?</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Compra Faturada!</source>
        <translation>Operation not allowed!<byte value="xd"/>
Purchase order invoiced!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
        <translation>Operation not allowed!<byte value="xd"/>
The slaughter date cannot be later than the validity date of the purchase order!</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>Attention! Rural property blocked!<byte value="xd"/>Reason: </translation>
    </message>
    <message>
        <source>Não existe parametros de Compra de Gado configurado para a empresa %1.</source>
        <translation>No cattle purchase parameters are configured for company %1.</translation>
    </message>
    <message>
        <source>A Data do Abate deve estar entre: %1 A %2</source>
        <translation>The slaughter date must be between: %1 and %2</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! <byte value="xd"/>
A propriedade rural não possui o Cadastro Ambiental.</source>
        <translation>The purchase cannot be made from this producer! <byte value="xd"/>
The rural property has no environmental registry.</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! <byte value="xd"/>
A propriedade rural não possui o Comprador Informado.</source>
        <translation>The purchase cannot be made from this producer! <byte value="xd"/>
The rural property has no buyer given.</translation>
    </message>
    <message>
        <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.</source>
        <translation>No cattle purchase order parameters are configured for company %1.</translation>
    </message>
    <message>
        <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
        <translation>Attention! The system is configured to &quot;Use traceability&quot;, so the slaughter destination must be given for every purchase, even for animals that are not traced!</translation>
    </message>
    <message>
        <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.<byte value="xd"/>É obrigatório informar a PROCEDÊNCIA neste caso.</source>
        <translation>The company of the purchase order has the parameter &quot;Enabled for export to the European Union&quot; set.<byte value="xd"/>The slaughter DESTINATION must be given in this case.</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This livestock advisor is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This producer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
        <translation>Attention! There is no price table in force on %1. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
        <translation>Attention! The receiving rural property cannot be the negotiation property. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
        <translation>ATTENTION! The rural property given does not belong to this producer.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.<byte value="xd"/>Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!</source>
        <translation>ATTENTION: This purchase order cannot be reopened, because it has a finished transport plan.<byte value="xd"/>To do this, the finishing of the transport plan(s) of this purchase order must be undone first!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order is approved!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order is cancelled!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order is calculated!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order cannot be changed because it was already received!</translation>
    </message>
    <message>
        <source>Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar &quot;Utiliza Aprovação de Ordens de Compra&quot; nos Parâmetros de Compra de Matéria-Prima</source>
        <translation>Attention! Automatic approval of purchase orders with prices within the tolerance is configured. &quot;Uses purchase order approval&quot; must be enabled in the raw material purchase parameters</translation>
    </message>
    <message>
        <source>Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! &#xd;Percentual informado na Ordem de Compra: %1%!</source>
        <translation>The purchase order can only be closed when the payment percentage is 100%! &#xd;Percentage on the Purchase Order: %1%!</translation>
    </message>
    <message>
        <source>Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços</source>
        <translation>Attention: State the Justification of the Negotiation Above the Price Table</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária para o PDF da Ordem de Compra.</source>
        <translation>Could not create the temporary folder for the Purchase Order PDF.</translation>
    </message>
    <message>
        <source>Não foi possível ler o PDF da Ordem de Compra.</source>
        <translation>Could not read the Purchase Order PDF.</translation>
    </message>
    <message>
        <source>Não foi possível fechar a Ordem de Compra, porque o &quot;Valor da Parcela&quot; com vencimento %1 excedeu o &quot;Caixa Disponível&quot; para esta data na empresa %2!&#xd;Valor Parcela: %3, Caixa Disponível: %4</source>
        <translation>The Purchase Order could not be closed, because the &quot;Instalment Value&quot; due on %1 exceeded the &quot;Available Cash&quot; for that date in company %2!&#xd;Instalment Value: %3, Available Cash: %4</translation>
    </message>
</context>
<context>
    <name>TF_PontoControleRastreabilidade1</name>
    <message>
        <source>Ponto de Controle da Rastreabilidade #1</source>
        <translation>Traceability Control Point #1</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
    <message>
        <source>A Etiqueta será impressa ao CONFIRMAR com F12!</source>
        <translation>The Label will be printed on CONFIRM with F12!</translation>
    </message>
    <message>
        <source>A Etiqueta será impressa no 2º PONTO!</source>
        <translation>The Label will be printed at the 2nd POINT!</translation>
    </message>
    <message>
        <source>Aguardando Leitura de Brinco ...</source>
        <translation>Waiting for Ear Tag Reading ...</translation>
    </message>
    <message>
        <source>Aguardando Leitura do BRINCO!</source>
        <translation>Waiting for the EAR TAG reading!</translation>
    </message>
    <message>
        <source>Alteração Data Abate</source>
        <translation>Slaughter Date Change</translation>
    </message>
    <message>
        <source>Animal Não Rastreado!</source>
        <translation>Animal Not Traced!</translation>
    </message>
    <message>
        <source>Animal Sem Brinco!</source>
        <translation>Animal Without Ear Tag!</translation>
    </message>
    <message>
        <source>Animal sem Brinco - Exportável!</source>
        <translation>Animal without Ear Tag - Exportable!</translation>
    </message>
    <message>
        <source>Brinco OK</source>
        <translation>Ear Tag OK</translation>
    </message>
    <message>
        <source>Brinco já foi lido</source>
        <translation>Ear tag already read</translation>
    </message>
    <message>
        <source>Brinco</source>
        <translation>Ear Tag</translation>
    </message>
    <message>
        <source>Carimbo</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Carregar Arquivos GRF</source>
        <translation>Load GRF Files</translation>
    </message>
    <message>
        <source>Carregar GRF</source>
        <translation>Load GRF</translation>
    </message>
    <message>
        <source>Configurar Impressora</source>
        <translation>Set Up Printer</translation>
    </message>
    <message>
        <source>Confirma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Crachá já lido nesta data de abate (%1) !</source>
        <translation>Badge already read on this slaughter date (%1)!</translation>
    </message>
    <message>
        <source>Crachá</source>
        <translation>Badge</translation>
    </message>
    <message>
        <source>Código de Barras - MANUAL</source>
        <translation>Bar Code - MANUAL</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Bar Code:</translation>
    </message>
    <message>
        <source>D.I.A. Não Localizado!</source>
        <translation>D.I.A. Not Found!</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Data Abate:</source>
        <translation>Slaughter Date:</translation>
    </message>
    <message>
        <source>Desclassificação
Manual</source>
        <translation>Manual
Disqualification</translation>
    </message>
    <message>
        <source>Emitir segunda Via</source>
        <translation>Print second Copy</translation>
    </message>
    <message>
        <source>Emitir Última Etiqueta</source>
        <translation>Print Last Label</translation>
    </message>
    <message>
        <source>Está parametrizado para seguir a sequência da ESCALA DE ABATE.</source>
        <translation>Set up to follow the SLAUGHTER SCHEDULE sequence.</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Exec no Ponto de Ctrl #2</source>
        <translation>Done at Ctrl Point #2</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Genus</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Eligibility</translation>
    </message>
    <message>
        <source>IDADE informada não cadastrada!!</source>
        <translation>AGE given is not registered!!</translation>
    </message>
    <message>
        <source>Idade Faixa</source>
        <translation>Age Band</translation>
    </message>
    <message>
        <source>Idade Meses</source>
        <translation>Age Months</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Identificado mais de um brinco com o número informado.</source>
        <translation>More than one ear tag found with the number given.</translation>
    </message>
    <message>
        <source>Identificador RFID</source>
        <translation>RFID Tag</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Impressão Etiqueta Couro Ativa</source>
        <translation>Hide Label Printing On</translation>
    </message>
    <message>
        <source>Informe o BRINCO para poder continuar!</source>
        <translation>Give the EAR TAG to go on!</translation>
    </message>
    <message>
        <source>Informe o Número do BRINCO antes!</source>
        <translation>Give the EAR TAG Number first!</translation>
    </message>
    <message>
        <source>Informe o brinco inteiro.</source>
        <translation>Give the whole ear tag.</translation>
    </message>
    <message>
        <source>LOTE ENCERRADO!</source>
        <translation>LOT CLOSED!</translation>
    </message>
    <message>
        <source>Leitor Ativado</source>
        <translation>Reader On</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Bar Code Reader</translation>
    </message>
    <message>
        <source>Leitor RFID</source>
        <translation>RFID Reader</translation>
    </message>
    <message>
        <source>Lote Esgotado !</source>
        <translation>Lot Used Up!</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>M - Macho
F - Fêmea</source>
        <translation>M - Male
F - Female</translation>
    </message>
    <message>
        <source>NÚMERO DO BRINCO INVÁLIDO!</source>
        <translation>INVALID EAR TAG NUMBER!</translation>
    </message>
    <message>
        <source>NÚMERO DO CRACHÁ INVÁLIDO!</source>
        <translation>INVALID BADGE NUMBER!</translation>
    </message>
    <message>
        <source>O Crachá será lido no 2º Ponto de Controle!</source>
        <translation>The Badge will be read at Control Point 2!</translation>
    </message>
    <message>
        <source>O Identificador RFID já foi lido neste lote!</source>
        <translation>The RFID tag was already read in this lot!</translation>
    </message>
    <message>
        <source>Operação não permitida! </source>
        <translation>Operation not allowed! </translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Segunda Via</source>
        <translation>Second Copy</translation>
    </message>
    <message>
        <source>Selecione o Lote para informar o Brinco!</source>
        <translation>Choose the Lot to give the Ear Tag!</translation>
    </message>
    <message>
        <source>Seq. Abate</source>
        <translation>Slaughter Seq.</translation>
    </message>
    <message>
        <source>Seq. Lote</source>
        <translation>Lot Seq.</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Sequências Geradas</source>
        <translation>Sequences Given</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Ultima Etiqueta</source>
        <translation>Last Label</translation>
    </message>
    <message>
        <source>É necessário LER O BRINCO antes !</source>
        <translation>The EAR TAG must be READ first!</translation>
    </message>
    <message>
        <source>É necessário LER O BRINCO antes!</source>
        <translation>The EAR TAG must be READ first!</translation>
    </message>
    <message>
        <source>É necessário informar a Idade antes !</source>
        <translation>The Age must be given first!</translation>
    </message>
    <message>
        <source>Atenção! Falha na Impressão da Etiqueta! Sequência: </source>
        <translation>Attention! Label Printing Failed! Sequence: </translation>
    </message>
    <message>
        <source>CONFIRMADO!</source>
        <translation>CONFIRMED!</translation>
    </message>
    <message>
        <source>Falha na Integração Ecotrace - Correlacionamento</source>
        <translation>Ecotrace Integration Failure - Correlation</translation>
    </message>
    <message>
        <source>Informe a IDADE para poder CONFIRMAR!</source>
        <translation>Enter the AGE to CONFIRM!</translation>
    </message>
    <message>
        <source>Informe a RAÇA para poder CONFIRMAR!</source>
        <translation>Enter the BREED to CONFIRM!</translation>
    </message>
    <message>
        <source>Informe o BRINCO para poder CONFIRMAR!</source>
        <translation>Enter the EAR TAG to CONFIRM!</translation>
    </message>
    <message>
        <source>Informe o CARIMBO para poder CONFIRMAR!</source>
        <translation>Enter the STAMP to CONFIRM!</translation>
    </message>
    <message>
        <source>Informe o CRACHÁ para poder CONFIRMAR!</source>
        <translation>Enter the BADGE to CONFIRM!</translation>
    </message>
    <message>
        <source>Informe o GÊNERO para poder CONFIRMAR!</source>
        <translation>Enter the GENUS to CONFIRM!</translation>
    </message>
    <message>
        <source>Informe o SEXO para poder CONFIRMAR!</source>
        <translation>Enter the SEX to CONFIRM!</translation>
    </message>
    <message>
        <source>Mensagem Técnica: </source>
        <translation>Technical Message: </translation>
    </message>
    <message>
        <source>Não existe Classificação Pesagem para o Gênero Selecionado!</source>
        <translation>There is no Weighing Classification for the Selected Genus!</translation>
    </message>
    <message>
        <source>Não foi possível montar o Correlacionamento do registro de abate %1.</source>
        <translation>The Correlation of slaughter record %1 could not be built.</translation>
    </message>
    <message>
        <source>Selecione o LOTE para poder CONFIRMAR!</source>
        <translation>Select the LOT to CONFIRM!</translation>
    </message>
    <message>
        <source>Sexo informado difere do Sexo do Gênero Selecionado!</source>
        <translation>The Sex entered differs from the Sex of the Selected Genus!</translation>
    </message>
    <message>
        <source>Etiqueta não encontrada</source>
        <translation>Label not found</translation>
    </message>
    <message>
        <source>Atenção! Nenhum Animal localizado para esta Data de Abate %1!</source>
        <translation>Attention! No Animal found for this Slaughter Date %1!</translation>
    </message>
    <message>
        <source>Atenção! Animal sequência %1 não pertence a um Lote com Impressão de Etiqueta do Couro Ativa!</source>
        <translation>Attention! Animal sequence %1 does not belong to a Lot with Hide Label Printing Active!</translation>
    </message>
    <message>
        <source>É necessário informar o layout a ser impresso no programa &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout&quot; em &quot;Imprimir Etiqueta Rastreabilidade Couro </source>
        <translation>The layout to print must be set in the program &quot;Cattle Purchase Parameters&quot; - Tab &quot;Slaughter&quot; - &quot;Traceability&quot; - &quot;Control Point&quot; - Field &quot;Layout&quot; in &quot;Print Traceability Hide Label </translation>
    </message>
    <message>
        <source>É necessário informar o layout a ser impresso no programa &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout Etiqueta Identificação!</source>
        <translation>The layout to print must be set in the program &quot;Cattle Purchase Parameters&quot; - Tab &quot;Slaughter&quot; - &quot;Traceability&quot; - &quot;Control Point&quot; - Field &quot;Identification Label Layout!</translation>
    </message>
    <message>
        <source>O Layout (%1) parametrizado nos Parâmetros de Compra Gado, encontrasse &quot;Inativo&quot;, alterar o Layout no cadastro de Parâmetros de Compra Gado!</source>
        <translation>The Layout (%1) set in the Cattle Purchase Parameters is &quot;Inactive&quot;: change the Layout in the Cattle Purchase Parameters!</translation>
    </message>
    <message>
        <source>É necessário informar o SQL para o Layout %1, informado em: &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout&quot; em &quot;Imprimir Etiqueta Rastreabilidade Couro!</source>
        <translation>The SQL of Layout %1 must be set, as given in: &quot;Cattle Purchase Parameters&quot; - Tab &quot;Slaughter&quot; - &quot;Traceability&quot; - &quot;Control Point&quot; - Field &quot;Layout&quot; in &quot;Print Traceability Hide Label!</translation>
    </message>
    <message>
        <source>É necessário informar o SQL para o Layout %1, informado em: &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout Etiqueta Identificação!</source>
        <translation>The SQL of Layout %1 must be set, as given in: &quot;Cattle Purchase Parameters&quot; - Tab &quot;Slaughter&quot; - &quot;Traceability&quot; - &quot;Control Point&quot; - Field &quot;Identification Label Layout!</translation>
    </message>
</context>
<context>
    <name>TF_PontoControleRastreabilidade1SelecionarEtiqueta</name>
    <message>
        <source>Selecionar a Etiqueta para Reimpressão</source>
        <translation>Select the Label to Reprint</translation>
    </message>
    <message>
        <source>Etiqueta Identificação</source>
        <translation>Identification Label</translation>
    </message>
    <message>
        <source>Etiqueta Couro</source>
        <translation>Hide Label</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TRelatorioOrdemCompra</name>
    <message>
        <source>A Cargo do Comprador</source>
        <translation>Paid by the Buyer</translation>
    </message>
    <message>
        <source>A Cargo do Produtor</source>
        <translation>Paid by the Producer</translation>
    </message>
    <message>
        <source>Morto</source>
        <translation>Dead</translation>
    </message>
    <message>
        <source>Vivo</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Preços Negociados com Prazo Mínimo de %1 dias</source>
        <translation>Prices Negotiated with a Minimum Term of %1 Days</translation>
    </message>
    <message>
        <source>Preços Negociados</source>
        <translation>Negotiated Prices</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>On Credit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Excedido</source>
        <translation>Exceeded</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / St. Reg.</translation>
    </message>
    <message>
        <source>Ordem de Compra %1</source>
        <translation>Purchase Order %1</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº %1</source>
        <translation>Purchase Order No. %1</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation>Advisor:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Transportadora:</source>
        <translation>Carrier:</translation>
    </message>
    <message>
        <source>Qtde. Veículos:</source>
        <translation>Vehicles:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <source>KM Total:</source>
        <translation>Total KM:</translation>
    </message>
    <message>
        <source>Observações Gerais</source>
        <translation>General Remarks</translation>
    </message>
    <message>
        <source>Observações Recebimento</source>
        <translation>Receiving Remarks</translation>
    </message>
    <message>
        <source>Justificativa Negociação Acima da Tolerância da Tabela de Preços</source>
        <translation>Justification of the Negotiation Above the Price Table Tolerance</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Cattle Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Avg. Weight</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>List Price</translation>
    </message>
    <message>
        <source>Valor Arroba</source>
        <translation>Arroba Price</translation>
    </message>
    <message>
        <source>Valor Item</source>
        <translation>Item Value</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Tabela</source>
        <translation>Table Value</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Total Adiantamento</source>
        <translation>Total Advances</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Valor Negociado</source>
        <translation>Negotiated Value</translation>
    </message>
    <message>
        <source>Formas de Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vencimento Prev.</source>
        <translation>Expected Due Date</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Página </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhe</name>
    <message>
        <source>Não há dados para impressão do relatório!</source>
        <translation>There is no data to print the report!</translation>
    </message>
    <message>
        <source>Romaneio de Abate</source>
        <translation>Slaughter packing list</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.</source>
        <translation>Attention! The information cannot be changed because the lot has already been released for Invoicing. Please check.</translation>
    </message>
    <message>
        <source>Quantidade maior que a permitida! </source>
        <translation>Quantity greater than allowed! </translation>
    </message>
    <message>
        <source>Para alterar o Valor unitário, é necessário informar a Justificativa! </source>
        <translation>To change the Unit value, the Justification must be given! </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Cattle Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>List Value</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Comissão (%)</source>
        <translation>Commission (%)</translation>
    </message>
    <message>
        <source>Situação Preço</source>
        <translation>Price State</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Vencimento Previsto</source>
        <translation>Planned Due Date</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Valor da Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
    <message>
        <source>Status Cx</source>
        <translation>Cash Status</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Deduzir</source>
        <translation>Deduct</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Nome Banco</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Habilitado União Européia</source>
        <translation>Enabled European Union</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Tip.</source>
        <translation>Typ.</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Faixa Idade</source>
        <translation>Age Band</translation>
    </message>
    <message>
        <source>Qtde. Acerto</source>
        <translation>Settled Qty.</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Desc. Funrural</source>
        <translation>Funrural Disc.</translation>
    </message>
    <message>
        <source>Espécie Nota</source>
        <translation>Invoice Species</translation>
    </message>
    <message>
        <source>Peso Fazenda</source>
        <translation>Farm Weight</translation>
    </message>
    <message>
        <source>Peso Fazenda Líquido</source>
        <translation>Net Farm Weight</translation>
    </message>
    <message>
        <source>Rendimento Negociado</source>
        <translation>Negotiated Yield</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Negociado</source>
        <translation>Negotiated</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Conferente</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Peso Inicial</source>
        <translation>Initial Weight</translation>
    </message>
    <message>
        <source>Peso Final</source>
        <translation>Final Weight</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Discount</translation>
    </message>
    <message>
        <source>Alterado por</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Opinion</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Entry Invoice</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>ICMS Nota</source>
        <translation>Invoice ICMS</translation>
    </message>
    <message>
        <source>Seq. Nota</source>
        <translation>Invoice Seq.</translation>
    </message>
    <message>
        <source>Id Nota</source>
        <translation>Invoice Id</translation>
    </message>
    <message>
        <source>Id Guia</source>
        <translation>Guide Id</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Número Guia</source>
        <translation>Guide Number</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Payment Value</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>ICMS Pauta</source>
        <translation>ICMS Price List</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation>Credit Use</translation>
    </message>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Free</translation>
    </message>
    <message>
        <source>Desconto Livre</source>
        <translation>Discount Free</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The selected Code is not a valid rancher! </translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Request Monitoring</translation>
    </message>
    <message>
        <source>Consultar Monitoramento</source>
        <translation>Query Monitoring</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
        <translation>Signature Card not Attached to the Rancher&apos;s Record</translation>
    </message>
    <message>
        <source>Cartão de Assinatura Expirado em </source>
        <translation>Signature Card Expired on </translation>
    </message>
    <message>
        <source>Cartão de Assinatura Anexado</source>
        <translation>Signature Card Attached</translation>
    </message>
    <message>
        <source>Desfazer Vínculo</source>
        <translation>Undo Link</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Link Receipt</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
        <translation>Operation not allowed! Purchase Order Released for Invoicing!</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Closes Purchase Order</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancels Approval</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Approves Purchase Order</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Undo closing</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Undo cancellation</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Undo approval</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Carcaça 1</source>
        <translation>Carcass 1</translation>
    </message>
    <message>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <source>Carcaça 2</source>
        <translation>Carcass 2</translation>
    </message>
    <message>
        <source>Peso 2</source>
        <translation>Weight 2</translation>
    </message>
    <message>
        <source>Peso @</source>
        <translation>Weight @</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
        <translation>There are weights that differ between the weighing and the entry invoice. Do you want to update them?</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!</source>
        <translation>Operation not allowed! This purchase order already has settlements!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.</source>
        <translation>This user may not change the negotiated value and term! Check the permissions in the staff record.</translation>
    </message>
    <message>
        <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [%1]</source>
        <translation>Attention: Commission rate not registered for the Species! Check the Species of the items in Commission Type [%1]</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This livestock advisor is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor valido! </source>
        <translation>The selected code is not a valid advisor! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This producer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>A warehouse of the kind &quot;Third-party stock&quot; must be registered for the producer %1 - %2</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>Attention! Rural property blocked!<byte value="xd"/>Reason: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>O Código selecionado não é um Funcionário Comprador válido! </source>
        <translation>The selected code is not a valid buyer employee! </translation>
    </message>
    <message>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This buyer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Responsável não encontrado, ou não cadastrado</source>
        <translation>Responsible not found, or not registered</translation>
    </message>
    <message>
        <source>Sigla não cadastrada ou inativa!!</source>
        <translation>Code not registered or inactive!!</translation>
    </message>
    <message>
        <source>Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia </source>
        <translation>Attention! The payment term must be at least 1 day </translation>
    </message>
    <message>
        <source>Informe o pecuarista!!</source>
        <translation>Enter the producer!!</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado! Verifique.</source>
        <translation>Signature Card not Attached! Please check.</translation>
    </message>
    <message>
        <source>Erro ao Carregar o Cartão de Assinatura!</source>
        <translation>Error Loading the Signature Card!</translation>
    </message>
    <message>
        <source>Nome de arquivo inválido: %1</source>
        <translation>Invalid file name: %1</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o arquivo %1.</source>
        <translation>No program opened the file %1.</translation>
    </message>
    <message>
        <source>A pasta %1 não pode ser usada.</source>
        <translation>The folder %1 cannot be used.</translation>
    </message>
    <message>
        <source>Deseja desfazer o fechamento?</source>
        <translation>Undo the closing?</translation>
    </message>
    <message>
        <source>Deseja fechar a ordem selecionada?</source>
        <translation>Close the selected order?</translation>
    </message>
    <message>
        <source>É necessário cadastrar as Formas de Pagamento! </source>
        <translation>The Payment Terms must be registered! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
        <translation>The Payment Terms' percentages add up to less than 100%! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
        <translation>The Payment Terms' percentages add up to more than 100%! </translation>
    </message>
    <message>
        <source>Deseja desfazer o cancelamento?</source>
        <translation>Undo the cancellation?</translation>
    </message>
    <message>
        <source>Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!</source>
        <translation>Attention! There is a Cattle Receipt and/or a Producer Invoice for this Purchase Order; before cancelling the Purchase Order the Receipt and/or Invoices must be deleted!</translation>
    </message>
    <message>
        <source>Deseja cancelar a ordem selecionada?</source>
        <translation>Cancel the selected order?</translation>
    </message>
    <message>
        <source>Deseja desfazer o calculo de acerto?</source>
        <translation>Undo the settlement calculation?</translation>
    </message>
    <message>
        <source>Deseja calcular a ordem selecionada?</source>
        <translation>Calculate the selected order?</translation>
    </message>
    <message>
        <source>Deseja desfazer aprovação?</source>
        <translation>Undo the approval?</translation>
    </message>
    <message>
        <source>Deseja aprovar a ordem selecionada?</source>
        <translation>Approve the selected order?</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo &quot;Nº. Monitoramento TAC&quot; </source>
        <translation>Attention! The field &quot;TAC Monitoring No.&quot; is required </translation>
    </message>
    <message>
        <source>Usuário e Senha não conferem!</source>
        <translation>User and Password do not match!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação!</source>
        <translation>User without permission for this operation!</translation>
    </message>
    <message>
        <source>Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!</source>
        <translation>Operation not allowed. The purchase order already has a receipt; delete the receipt to modify it!</translation>
    </message>
    <message>
        <source>Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.</source>
        <translation>Operation Cancelled! Could not enable the Purchase Order for modification.</translation>
    </message>
    <message>
        <source>É necessário informar uma Justificativa para a inclusão do item!</source>
        <translation>A justification is required to add the item!</translation>
    </message>
    <message>
        <source>Atenção! Não existe classificação pesagem para a Espécie Informada!</source>
        <translation>Attention! There is no weighing class for the species entered!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Raça não informada! </source>
        <translation>ATTENTION: Breed not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Espécie não informada! </source>
        <translation>ATTENTION: Species not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Quantidade não informada! </source>
        <translation>ATTENTION: Quantity not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Média de peso não informada! </source>
        <translation>ATTENTION: Average weight not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Valor unitário não informado! </source>
        <translation>ATTENTION: Unit price not entered! </translation>
    </message>
    <message>
        <source>Atenção: Raça não cadastrada!</source>
        <translation>Attention: Breed not registered!</translation>
    </message>
    <message>
        <source>Atenção: Espécie não cadastrada!</source>
        <translation>Attention: Species not registered!</translation>
    </message>
    <message>
        <source>Atenção: A espécie informada já foi cadastrada para esta ordem de compra.</source>
        <translation>Attention: The species entered is already on this purchase order.</translation>
    </message>
    <message>
        <source>Atenção! Espécie %1-%2 não localizada na Tabela de Preço Originação %3 - %4</source>
        <translation>Attention! Species %1-%2 not found in origination price table %3 - %4</translation>
    </message>
    <message>
        <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
        <translation>Attention! Species not entered in &quot;Negotiated Prices&quot;</translation>
    </message>
    <message>
        <source>Não existe Cota para esta data! </source>
        <translation>There is no quota for this date! </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Vista permitido é %1</source>
        <translation>The price exceeds the quota! The cash price allowed is %1</translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Prazo permitido é %1</source>
        <translation>The price exceeds the quota! The term price allowed is %1</translation>
    </message>
    <message>
        <source>Atenção!! O Lote já foi encerrado.</source>
        <translation>Attention!! The lot has already been closed.</translation>
    </message>
    <message>
        <source>Atenção! Preços negociados não informados!</source>
        <translation>Attention! Negotiated prices not entered!</translation>
    </message>
    <message>
        <source>Espécie(s)</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Qtde Recebida</source>
        <translation>Qty Received</translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Nota Fiscal de Entrada</source>
        <translation>Entry Invoice</translation>
    </message>
    <message>
        <source>Clas.</source>
        <translation>Class.</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Tipif.</source>
        <translation>Typif.</translation>
    </message>
    <message>
        <source>Desc(%)</source>
        <translation>Disc(%)</translation>
    </message>
    <message>
        <source>Qualid</source>
        <translation>Qualit</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Ras.</source>
        <translation>Trac.</translation>
    </message>
    <message>
        <source>Espécie Pauta</source>
        <translation>List Species</translation>
    </message>
    <message>
        <source>Bônus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Peso Líq.(Kg)</source>
        <translation>Net Weight(Kg)</translation>
    </message>
    <message>
        <source>Unit. Negociado</source>
        <translation>Negotiated Unit</translation>
    </message>
    <message>
        <source>Unit. Calculado</source>
        <translation>Calculated Unit</translation>
    </message>
    <message>
        <source>Unit. Ajustado</source>
        <translation>Adjusted Unit</translation>
    </message>
    <message>
        <source>Vlr.Funrural</source>
        <translation>Funrural Amt.</translation>
    </message>
    <message>
        <source>% Esp.</source>
        <translation>% Spec.</translation>
    </message>
    <message>
        <source>% Total</source>
        <translation>% Total</translation>
    </message>
    <message>
        <source>Desc(Kg)</source>
        <translation>Disc(Kg)</translation>
    </message>
    <message>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Releases the Purchase Order for Invoicing.</translation>
    </message>
    <message>
        <source>Desfaz Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Undoes the Release of the Purchase Order for Invoicing.</translation>
    </message>
    <message>
        <source>Altera Escala do Abate</source>
        <translation>Change Slaughter Schedule</translation>
    </message>
    <message>
        <source>Esta Ordem de Compra já foi recebida.</source>
        <translation>This Purchase Order has already been received.</translation>
    </message>
    <message>
        <source>Caso deseje incluir um novo lote, faça através do programa </source>
        <translation>To add a new lot, use the program </translation>
    </message>
    <message>
        <source>Já existe um Lote Abate lançado para esta Ordem de Compra</source>
        <translation>A Slaughter Lot already exists for this Purchase Order</translation>
    </message>
    <message>
        <source>Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, através do programa </source>
        <translation>A new lot can only be added after the Cattle Receipt, through the program </translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation>Purchase order invoiced!</translation>
    </message>
    <message>
        <source>Informe a espécie corretamente !</source>
        <translation>Enter the species correctly!</translation>
    </message>
    <message>
        <source>Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui %1 dias de prazo e o Prazo Mínimo negociado é de %2 dias</source>
        <translation>Attention! Payment form not allowed. This payment form has a term of %1 days and the negotiated minimum term is %2 days</translation>
    </message>
    <message>
        <source>Atenção, Percentual é um campo necessário</source>
        <translation>Attention, the percentage is required</translation>
    </message>
    <message>
        <source>Soma do Percentual não deve ultrapassar 100%</source>
        <translation>The percentages must not add up to more than 100%</translation>
    </message>
    <message>
        <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
        <translation>The payment date cannot be earlier than the slaughter date!</translation>
    </message>
    <message>
        <source>Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!</source>
        <translation>For ledger account %1 the date must be more than %2 days ahead! Please check the setting in the Financial Parameters, Due Dates tab!</translation>
    </message>
    <message>
        <source>A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! </source>
        <translation>The date must be more than %1 days ahead! Please check the setting in the Financial Parameters, Due Dates tab! </translation>
    </message>
    <message>
        <source>A forma de pagamento nao será gravada!</source>
        <translation>The payment form will not be saved!</translation>
    </message>
    <message>
        <source>Atenção, Espécie é um campo necessário</source>
        <translation>Attention, the species is required</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Total do Valor Adiantado:</source>
        <translation>Total Amount Advanced:</translation>
    </message>
    <message>
        <source>Total a Deduzir do Acerto Final:</source>
        <translation>Total to Deduct from the Final Settlement:</translation>
    </message>
    <message>
        <source>Inclui Conta Bancária na Ordem de Compra</source>
        <translation>Adds a Bank Account to the Purchase Order</translation>
    </message>
    <message>
        <source>Exclui Conta Bancária da Ordem de Compra</source>
        <translation>Removes a Bank Account from the Purchase Order</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
        <translation>ATTENTION: The settlements of this Purchase Order must be undone to add or change Advance(s)! </translation>
    </message>
    <message>
        <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
        <translation>For PURCHASE ICMS, the Payee&apos;s data must be filled in correctly! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATTENTION: Bank does not exist or not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATTENTION: Payee&apos;s name not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATTENTION: Payee&apos;s branch not entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATTENTION: Payee&apos;s account not entered! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Ledger Account, not belonging to the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Deseja incluir no cadastro de contas correntes?</source>
        <translation>Do you want to add it to the bank account registry?</translation>
    </message>
    <message>
        <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).</source>
        <translation>This advance cannot be deleted, as it is linked to a Settled (Paid) Payable Title.</translation>
    </message>
    <message>
        <source>Titulo a Pagar Chave: </source>
        <translation>Payable Title Key: </translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Change Title</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Generate Title</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title Species not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>O adiantamento foi excluído por outro usuário.</source>
        <translation>The advance was deleted by another user.</translation>
    </message>
    <message>
        <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
        <translation>Do you really want to remove the selected payee&apos;s bank account?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bioma</source>
        <translation>Biome</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Coordenadas Alteradas</source>
        <translation>Coordinates Changed</translation>
    </message>
    <message>
        <source>Anotações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Latitude Decimal</source>
        <translation>Decimal Latitude</translation>
    </message>
    <message>
        <source>Longitude Decimal</source>
        <translation>Decimal Longitude</translation>
    </message>
    <message>
        <source>ID SMBA</source>
        <translation>SMBA ID</translation>
    </message>
    <message>
        <source>Comercialização</source>
        <translation>Trading</translation>
    </message>
    <message>
        <source>Data Partida</source>
        <translation>Batch Date</translation>
    </message>
    <message>
        <source>Usuário Partida</source>
        <translation>Batch User</translation>
    </message>
    <message>
        <source>Código Hash</source>
        <translation>Hash Code</translation>
    </message>
    <message>
        <source>Analise Cartográfica Complementar</source>
        <translation>Complementary Cartographic Analysis</translation>
    </message>
    <message>
        <source>Analise Cartográfica Receber</source>
        <translation>Cartographic Analysis Opinion</translation>
    </message>
    <message>
        <source>Arquivo Retorno NicePlanet</source>
        <translation>NicePlanet Result File</translation>
    </message>
    <message>
        <source>É Necessário informar o número do car, verifique o cadastro da propriedade rural!</source>
        <translation>The CAR number must be given, check the rural property's record!</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>OC:</source>
        <translation>PO:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Data de Abate:</source>
        <translation>Slaughter Date:</translation>
    </message>
    <message>
        <source>Curral:</source>
        <translation>Pen:</translation>
    </message>
    <message>
        <source>Estabelecimento:</source>
        <translation>Establishment:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>CG</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Banda Um</source>
        <translation>Half One</translation>
    </message>
    <message>
        <source>Kilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Banda Dois</source>
        <translation>Half Two</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Classificação Kg</source>
        <translation>Class Kg</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Quantidade de Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>NOTES:</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Seq</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Weight A</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Weight B</translation>
    </message>
    <message>
        <source>Peso Liquído</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Qtd. de Animais:</source>
        <translation>No. of Animals:</translation>
    </message>
    <message>
        <source>Total Kg:</source>
        <translation>Total Kg:</translation>
    </message>
    <message>
        <source>Total @:</source>
        <translation>Total @:</translation>
    </message>
    <message>
        <source>Média por cabeça @:</source>
        <translation>Average per head @:</translation>
    </message>
    <message>
        <source>Média Kg:</source>
        <translation>Average Kg:</translation>
    </message>
    <message>
        <source>Qtd</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Média@</source>
        <translation>Average@</translation>
    </message>
    <message>
        <source>Valor@</source>
        <translation>Value@</translation>
    </message>
    <message>
        <source>Total@</source>
        <translation>Total@</translation>
    </message>
    <message>
        <source>Total Produto:</source>
        <translation>Product Total:</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Grand Total:</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Valor T.</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Total Romaneio</source>
        <translation>Packing List Total</translation>
    </message>
    <message>
        <source>Condenados</source>
        <translation>Condemned</translation>
    </message>
    <message>
        <source>Media@</source>
        <translation>Average@</translation>
    </message>
    <message>
        <source>Total Condenados:</source>
        <translation>Condemned Total:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Nome Usuário:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Processo Interrompido</source>
        <translation>Process Interrupted</translation>
    </message>
    <message>
        <source>Cancelar o Lote para o faturamento</source>
        <translation>Cancel the Lot for invoicing</translation>
    </message>
    <message>
        <source>Retornar o Lote para o faturamento</source>
        <translation>Return the Lot for invoicing</translation>
    </message>
    <message>
        <source>Deseja liberar a ordem de compra para o faturamento?</source>
        <translation>Release the purchase order for invoicing?</translation>
    </message>
    <message>
        <source>É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!</source>
        <translation>The Commission Value must be entered to release the Purchase Order for Invoicing!</translation>
    </message>
    <message>
        <source>Deseja desfazer a liberação da ordem de compra para o faturamento?</source>
        <translation>Undo the release of the purchase order for invoicing?</translation>
    </message>
    <message>
        <source>Operação não permitida! Não existe negociação de desconto cadastrada para a </source>
        <translation>Operation not allowed! There is no discount negotiation registered for the </translation>
    </message>
    <message>
        <source>Espécie: </source>
        <translation>Species: </translation>
    </message>
    <message>
        <source>Classificação: </source>
        <translation>Classification: </translation>
    </message>
    <message>
        <source>Tipificação: </source>
        <translation>Typification: </translation>
    </message>
    <message>
        <source>Qualidade: </source>
        <translation>Quality: </translation>
    </message>
    <message>
        <source>Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.</source>
        <translation>There is a Classification without a Unit Value or with a Unit Value less than or equal to zero.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Espécie Nota Preenchida.</source>
        <translation>There is a Classification without an Invoice Species.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Espécie Pauta Preenchida.</source>
        <translation>There is a Classification without an Official List Species.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Desconto Preenchido.</source>
        <translation>There is a Classification without a Discount.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.</source>
        <translation>There is a Classification without a Net Weight or with a Net Weight less than or equal to zero.</translation>
    </message>
    <message>
        <source>Existe Espécie Pauta diferente da Espécie Abatida.</source>
        <translation>There is an Official List Species different from the Slaughtered Species.</translation>
    </message>
    <message>
        <source>Tipificação das Pesagens não informada.</source>
        <translation>Typification of the Weighings not informed.</translation>
    </message>
    <message>
        <source>Quantidades divergentes entre peso vivo e peso morto da Espécie </source>
        <translation>Diverging quantities between live weight and carcass weight of the Species </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Existe Curral não alocado para o Abate:</source>
        <translation>There is a Pen not allocated to the Slaughter:</translation>
    </message>
    <message>
        <source>Verifique a Escala do Abate!</source>
        <translation>Check the Slaughter Schedule!</translation>
    </message>
    <message>
        <source>Atenção!! </source>
        <translation>Attention!! </translation>
    </message>
    <message>
        <source>Este lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.</source>
        <translation>This lot cannot be released for invoicing, because it was not closed at Slaughter.</translation>
    </message>
    <message>
        <source>É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!</source>
        <translation>The payment form(s) of the Purchase Order must be registered!</translation>
    </message>
    <message>
        <source>Não Existe Cota Cadastrada para esta Data!</source>
        <translation>There is no Quota registered for this Date!</translation>
    </message>
    <message>
        <source>O Valor Negociado Ultrapassa o valor da cota </source>
        <translation>The Negotiated Value Exceeds the quota value </translation>
    </message>
    <message>
        <source>É Necessário Fazer a Liberação de Preço para este Lote!</source>
        <translation>A Price Release is Required for this Lot!</translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é </source>
        <translation>Value exceeds the Price Release! The allowed Cash Value is </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é </source>
        <translation>Value exceeds the Price Release! The allowed Term Value is </translation>
    </message>
    <message>
        <source>Confirma o cancelamento do Lote </source>
        <translation>Confirm the cancellation of Lot </translation>
    </message>
    <message>
        <source>Confirma o retono do Lote </source>
        <translation>Confirm the return of Lot </translation>
    </message>
    <message>
        <source>Informe a Ordem de Recebimento!</source>
        <translation>Enter the Receipt Order!</translation>
    </message>
    <message>
        <source>Atenção! Não é possível alterar a negociação existem itens lançados!</source>
        <translation>Attention! The negotiation cannot be changed: there are items entered!</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do Tipo </source>
        <translation>It is Necessary to Register a Warehouse of the Type </translation>
    </message>
    <message>
        <source>Estoque de Terceiro</source>
        <translation>Third-Party Stock</translation>
    </message>
    <message>
        <source> para o Pecuarista </source>
        <translation> for the Rancher </translation>
    </message>
    <message>
        <source>Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote Liberado para Faturamento!</source>
        <translation>Attention! Operation not allowed, the negotiation data cannot be changed with the Lot Released for Invoicing!</translation>
    </message>
    <message>
        <source>Incluir Itens Tabela Desconto</source>
        <translation>Add Discount Table Items</translation>
    </message>
    <message>
        <source>Altera Itens Tabela Desconto</source>
        <translation>Change Discount Table Items</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe uma Solicitação Pendente</source>
        <translation>Operation not allowed! There is already a pending request</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Uses the field&apos;s contents for the search</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Uses the start of the field for the search</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Uses the end of the field for the search</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose a status, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaOperador</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Data Inválida!
Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!
Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Número Inválido!
Formato válido : 1.234,56</source>
        <translation>Invalid number!
Valid format: 1.234,56</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. </source>
        <translation>The file given already exists. </translation>
    </message>
    <message>
        <source>Deseja sobrescrever o arquivo existente?</source>
        <translation>Do you want to overwrite the existing file?</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error creating the file! Please check that Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <source>Exportação concluída! </source>
        <translation>Export finished! </translation>
    </message>
    <message>
        <source>Deseja visualizar a planilha?</source>
        <translation>Do you want to view the spreadsheet?</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Finished ::.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.</source>
        <translation>Microsoft Excel or OpenOffice could not be started.</translation>
    </message>
    <message>
        <source>Verifique se algum destes softwares estão instalado!</source>
        <translation>Check that one of them is installed!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Zorve - Sistemas Corporativos - RB</source>
        <translation>Zorve - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>ZORVE - Sistemas Corporativos</source>
        <translation>ZORVE - Sistemas Corporativos</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source> ZORVE - Sistemas Corporativos</source>
        <translation> ZORVE - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Registry lookup</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proceed</translation>
    </message>
    <message>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Select the state of the registration to look up and click &quot;Proceed&quot;.</translation>
    </message>
    <message>
        <source>Endereço referente ao CEP:</source>
        <translation>Address of the postal code:</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Parametros NFE não configurado para a empresa</source>
        <translation>NF-e settings not configured for the company</translation>
    </message>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Initialising environment variables</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>eDoc manager querying Sefaz</translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>Connection to eDoc failed</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analysing reply</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Reply: </translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>Do you want to run a new query?</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Checking postal code...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Choose the address and click &quot;Confirm&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Communication problem with the postal code web service. Check your Internet connection and try again.</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>U_Periferico</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada "%1" não existe ou está indisponível.</source>
        <translation>The configured communication port "%1" does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.
Please contact technical support!</translation>
    </message>
</context>
<context>
    <name>ValidaProcedenciaAssinatura</name>
    <message>
        <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
        <translation>Attention! The slaughter destination %1 is not allowed because purchase order %2 has a receipt without signature check or with its documentation refused.</translation>
    </message>
</context>
<context>
    <name>WS_CEP</name>
    <message>
        <source>Endereço do serviço de CEP não configurado.</source>
        <translation>Postal code service address not configured.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Não foi possível imprimir em %1: %2</source>
        <translation>Could not print on %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>nome de planilha inválido: %1</source>
        <translation>invalid sheet name: %1</translation>
    </message>
</context>
<context>
    <name>report::PreparedReport</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>secret</name>
    <message>
        <source>A chave dos segredos não está configurada: a variável %1 deve indicar o arquivo da chave.</source>
        <translation>The secrets key is not configured: the variable %1 must name the key file.</translation>
    </message>
    <message>
        <source>Não foi possível cifrar o segredo.</source>
        <translation>The secret could not be encrypted.</translation>
    </message>
    <message>
        <source>Não foi possível decifrar o segredo %1: a chave não é a que o cifrou ou o valor gravado foi alterado.</source>
        <translation>The secret %1 could not be decrypted: the key is not the one that encrypted it or the stored value was altered.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a cifra dos segredos.</source>
        <translation>The encryption of secrets could not be started.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo da chave dos segredos %1: %2</source>
        <translation>The secrets key file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>O arquivo da chave dos segredos %1 não contém uma chave válida (32 bytes em base64).</source>
        <translation>The secrets key file %1 does not hold a valid key (32 bytes in base64).</translation>
    </message>
    <message>
        <source>O arquivo da chave dos segredos %1 não é um arquivo comum.</source>
        <translation>The secrets key file %1 is not a regular file.</translation>
    </message>
    <message>
        <source>O arquivo da chave dos segredos %1 pode ser lido por outros usuários; só o dono pode ter acesso a ele (chmod 600).</source>
        <translation>The secrets key file %1 can be read by other users; only its owner may have access to it (chmod 600).</translation>
    </message>
    <message>
        <source>O segredo %1 está gravado sem cifra; execute scripts/db-build para cifrá-lo.</source>
        <translation>The secret %1 is stored unencrypted; run scripts/db-build to encrypt it.</translation>
    </message>
</context>
<context>
    <name>TConexao</name>
    <message>
        <source>Identificador de integração &quot;%1&quot; não é um número inteiro.</source>
        <translation>Integration identifier &quot;%1&quot; is not a whole number.</translation>
    </message>
</context>
<context>
    <name>TOrdemCompraAnimais</name>
    <message>
        <source>Ordem de Compra Animais não foi encontrada, Verifique.</source>
        <translation>Cattle Purchase Order was not found, please check.</translation>
    </message>
</context>
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>Resposta do SMGEO fora do formato esperado.</source>
        <translation>SMGEO answer not in the expected format.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Recurso %1 não parametrizado na KorbinelAPI! Por farvor verifique</source>
        <translation>Resource %1 not configured in KorbinelAPI! Please check</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>API URL not provided.</translation>
    </message>
    <message>
        <source>JSON de Envio está vazio.</source>
        <translation>The JSON to send is empty.</translation>
    </message>
    <message>
        <source>Autenticação SMGEO - %1</source>
        <translation>SMGEO authentication - %1</translation>
    </message>
    <message>
        <source>Pecuarista não encontrado para este domínio!</source>
        <translation>Producer not found for this domain!</translation>
    </message>
    <message>
        <source>Propriedade Rural não encontrado para este domínio!</source>
        <translation>Rural property not found for this domain!</translation>
    </message>
    <message>
        <source>Operação realizada com sucesso!</source>
        <translation>Operation completed successfully!</translation>
    </message>
    <message>
        <source>Monitoramento não localizado!</source>
        <translation>Monitoring not found!</translation>
    </message>
    <message>
        <source>Monitoramento Propriedade Rural - CAR não Informado</source>
        <translation>Rural Property Monitoring - CAR not provided</translation>
    </message>
    <message>
        <source>Vínculo não localizado para a propriedade CAR %1</source>
        <translation>Link not found for the property CAR %1</translation>
    </message>
    <message>
        <source>CPF não Informado</source>
        <translation>CPF not provided</translation>
    </message>
    <message>
        <source>Pecuarista não localizado!</source>
        <translation>Producer not found!</translation>
    </message>
    <message>
        <source>Listar Pecuarista - %1 - CPF: %2</source>
        <translation>List Producer - %1 - CPF: %2</translation>
    </message>
    <message>
        <source>Propriedade não encontrada para o car %1! Por forvor verifique</source>
        <translation>Property not found for CAR %1! Please check</translation>
    </message>
</context>
<context>
    <name>TFMXUtils</name>
    <message>
        <source>&apos;%1&apos; não é um valor hexadecimal válido</source>
        <translation>&apos;%1&apos; is not a valid hexadecimal value</translation>
    </message>
</context>
<context>
    <name>TFMXAutenticacao</name>
    <message>
        <source>Atenção! URL não informada na API ECOTRACE</source>
        <translation>Attention! No URL given for the ECOTRACE API</translation>
    </message>
</context>
<context>
    <name>TFMXRecursosAPI</name>
    <message>
        <source>%1 , Recurso não encontrado/não cadastrado</source>
        <translation>%1 , Resource not found/not registered</translation>
    </message>
</context>
<context>
    <name>TFMXEcoTrace</name>
    <message>
        <source>Socket Error - Servidor não Localizado</source>
        <translation>Socket Error - Server not found</translation>
    </message>
    <message>
        <source>Resposta da autenticação sem &quot;token&quot;: %1</source>
        <translation>Authentication reply without &quot;token&quot;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
    <message>
        <source>Autenticação falhou: %1</source>
        <translation>Authentication failed: %1</translation>
    </message>
    <message>
        <source>Autenticação falhou. Código: %1 Mensagem:  Erro desconhecido</source>
        <translation>Authentication failed. Code: %1 Message:  Unknown error</translation>
    </message>
    <message>
        <source>Autenticação falhou. Código: %1 Mensagem: %2</source>
        <translation>Authentication failed. Code: %1 Message: %2</translation>
    </message>
    <message>
        <source>Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, contacte o Setor de TI!</source>
        <translation>The Slaughter Schedule could not be closed because communication failed! Please contact the IT department!</translation>
    </message>
    <message>
        <source>O Serviço (%1) falhou. Código: %2 Mensagem: Erro desconhecido</source>
        <translation>The Service (%1) failed. Code: %2 Message: Unknown error</translation>
    </message>
    <message>
        <source>O Serviço (%1) falhou. Código: %2 Mensagem: %3</source>
        <translation>The Service (%1) failed. Code: %2 Message: %3</translation>
    </message>
    <message>
        <source>Resposta sem o código de barras: %1</source>
        <translation>Reply without the bar code: %1</translation>
    </message>
    <message>
        <source>Escala de abate sem o conjunto de notas fiscais.</source>
        <translation>Slaughter schedule without its invoice rows.</translation>
    </message>
</context>
<context>
    <name>TF_JustificativaOrdemCompraGado</name>
    <message>
        <source>Justificativa Ordem de Compra Gado</source>
        <translation>Cattle Purchase Order Justification</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Informe a justificativa por modificar o valor unitário</source>
        <translation>Give the justification for changing the unit value</translation>
    </message>
    <message>
        <source>É necessário informar a Justificativa! </source>
        <translation>The Justification must be given! </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraJustificativaPreco</name>
    <message>
        <source>Justifique Negociação Acima da Tabela de Preços</source>
        <translation>Justify the Negotiation Above the Price Table</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraItens</name>
    <message>
        <source>Itens da Compra de Gado</source>
        <translation>Cattle Purchase Items</translation>
    </message>
    <message>
        <source>Pesquisa Raça</source>
        <translation>Search Breed</translation>
    </message>
    <message>
        <source>Pesquisa Espécie</source>
        <translation>Search Species</translation>
    </message>
    <message>
        <source>A vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>A prazo</source>
        <translation>On term</translation>
    </message>
    <message>
        <source>Comissáo (%)</source>
        <translation>Commission (%)</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraItens</name>
    <message>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>Attention! The species %1 is inactive in the system!</translation>
    </message>
    <message>
        <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
        <translation>Attention! Species not entered in &quot;Negotiated Prices&quot;</translation>
    </message>
</context>
<context>
    <name>TF_DisponibilidadeCaixaDetalhe</name>
    <message>
        <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
        <translation>Cash availability for the next 7 business days</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base date</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Amount payable</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Forecast cash</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Bought</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Invoiced</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total payable</translation>
    </message>
    <message>
        <source>Realizado </source>
        <translation>Realised </translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available cash</translation>
    </message>
    <message>
        <source>A Data Base não pode ser menor que a data de hoje!</source>
        <translation>The base date cannot be earlier than today!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraFecharPrevisaoEscala</name>
    <message>
        <source>Fechar Previsão de Abate</source>
        <translation>Close Slaughter Forecast</translation>
    </message>
    <message>
        <source>&amp;Fechar Escala</source>
        <translation>&amp;Close Schedule</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>É Necessário informar a Data do Abate!</source>
        <translation>The slaughter date must be entered!</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Close Slaughter Forecast</translation>
    </message>
    <message>
        <source>Deseja Fechar a Previsão da Escala de Abate?</source>
        <translation>Close the slaughter schedule forecast?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Previsão da Escala de Abate?</source>
        <translation>Reopen the slaughter schedule forecast?</translation>
    </message>
    <message>
        <source>Não possui ordem de compra para esta data informada!</source>
        <translation>There is no purchase order on the date entered!</translation>
    </message>
    <message>
        <source>É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! </source>
        <translation>All purchase orders must be closed, approved or received! </translation>
    </message>
    <message>
        <source>Não é permitido reabrir a previsão de abate, pois a escala já está fechada! </source>
        <translation>The slaughter forecast cannot be reopened: the schedule is already closed! </translation>
    </message>
    <message>
        <source>Erro ao Fechar Escala: </source>
        <translation>Error closing the schedule: </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraReprogramar</name>
    <message>
        <source>Reprogramar para Nova Data de Abate</source>
        <translation>Reschedule to a New Slaughter Date</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reschedule</translation>
    </message>
    <message>
        <source>Nova Data de Abate</source>
        <translation>New Slaughter Date</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Boarding Date</translation>
    </message>
    <message>
        <source>É obrigatório informar a Nova Data de Abate!</source>
        <translation>The new slaughter date is required!</translation>
    </message>
    <message>
        <source>A Nova Data de Abate não pode ser menor que HOJE!</source>
        <translation>The new slaughter date cannot be before TODAY!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Data Embarque!</source>
        <translation>The boarding date is required!</translation>
    </message>
    <message>
        <source>A Data Embarque não pode ser menor que HOJE!</source>
        <translation>The boarding date cannot be before TODAY!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Abate da Ordem de Compra já foi iniciado!</source>
        <translation>Operation not allowed! The purchase order's slaughter has already started!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!</source>
        <translation>Operation not allowed! The producer has already accepted the futures market negotiation!</translation>
    </message>
    <message>
        <source>Deseja mover a ordem de compra para nova data informada?</source>
        <translation>Move the purchase order to the new date entered?</translation>
    </message>
    <message>
        <source>Falha ao Reprogramar a Ordem de Compra!&#xd;Erro: </source>
        <translation>Rescheduling the purchase order failed!&#xd;Error: </translation>
    </message>
</context>
<context>
    <name>TF_Pesquisa5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraPesquisa</name>
    <message>
        <source>Pesquisa Ordem de Compra</source>
        <translation>Purchase Order Search</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase order</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
        <translation>ATTENTION: The title(s) must be selected!</translation>
    </message>
    <message>
        <source>Não existe Pagamento nesta data!</source>
        <translation>There is no payment on this date!</translation>
    </message>
    <message>
        <source>Não existe pagamento para o título </source>
        <translation>There is no payment for title </translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <source>&amp;Recibo</source>
        <translation>&amp;Receipt</translation>
    </message>
    <message>
        <source>Imprime o recibo de pagamento</source>
        <translation>Prints the payment receipt</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntent</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Pesquisa (F9)</source>
        <translation>Search (F9)</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;As typed</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Número OC</source>
        <translation>PO Number</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Advisor</translation>
    </message>
    <message>
        <source>Pecuarista OC</source>
        <translation>PO Producer</translation>
    </message>
    <message>
        <source>Pecuarista Nota</source>
        <translation>Invoice Producer</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Search advisors</translation>
    </message>
    <message>
        <source>Pesquisa pecuaristas</source>
        <translation>Search producers</translation>
    </message>
    <message>
        <source>Selecionar Data</source>
        <translation>Select Date</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <source>Vencto Original</source>
        <translation>Original Due</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Banco Pagamento</source>
        <translation>Payment Bank</translation>
    </message>
    <message>
        <source>Agência Pagamento</source>
        <translation>Payment Branch</translation>
    </message>
    <message>
        <source>Conta Corrente Pagamento</source>
        <translation>Payment Account</translation>
    </message>
    <message>
        <source>Documento Pagamento</source>
        <translation>Payment Document</translation>
    </message>
    <message>
        <source>No. Ordem Venda</source>
        <translation>Sales Order No.</translation>
    </message>
    <message>
        <source>No. Referência Frigorífico</source>
        <translation>Plant Reference No.</translation>
    </message>
    <message>
        <source>No. Frigorífico Cliente</source>
        <translation>Customer Plant No.</translation>
    </message>
    <message>
        <source>O conteúdo &quot;%1&quot; não é um número válido para o campo %2.</source>
        <translation>The content &quot;%1&quot; is not a valid number for the field %2.</translation>
    </message>
    <message>
        <source>O conteúdo &quot;%1&quot; não é uma data válida (dd/mm/aaaa) para o campo %2.</source>
        <translation>The content &quot;%1&quot; is not a valid date (dd/mm/yyyy) for the field %2.</translation>
    </message>
    <message>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Payable Titles Listing</translation>
    </message>
    <message>
        <source>ZORVE - Sistemas Corporativos</source>
        <translation>ZORVE - Corporate Systems</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Emp.</source>
        <translation>Co.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Localizar informações - Use F9</source>
        <translation>Find - press F9</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre %1 e %2</source>
        <translation> Enter a date between %1 and %2</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title type not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>The enrollment entered does not belong to the title's company!</translation>
    </message>
    <message>
        <source>Data vencimento maior que %1 dias!</source>
        <translation>Due date more than %1 days away!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATTENTION: This supplier is inactive!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is deactivated in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation>The contract must be entered!</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not allowed for this user! </translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>Collecting company not allowed for this user! </translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>A discount was entered for this title but not the discount's deadline. Please check!</translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>Attention! The payee cannot be changed on an approved title; if needed, undo the approval!</translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>Attention! Titles from purchase invoices, contracts, advances and conversions can only be deleted in their own windows!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>Attention! An approved title cannot be deleted!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>Attention! A checked title cannot be deleted!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>Attention! A rejected title cannot be deleted!</translation>
    </message>
    <message>
        <source>Usuário não possui direitos para alterar este vencimento !</source>
        <translation>The user has no rights to change this due item!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraPesquisa</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor válido! </source>
        <translation>The code selected is not a valid advisor! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The code selected is not a valid producer! </translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation>Original Amt.</translation>
    </message>
    <message>
        <source>Vr. Aberto</source>
        <translation>Open Amt.</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Updated Amt.</translation>
    </message>
    <message>
        <source>Vr.Pago</source>
        <translation>Paid Amt.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Attachments</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
        <translation>ATTENTION! The selected invoice has no attachments.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Reimbursed</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Valor Adiantamento</source>
        <translation>Advance Amount</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Payable Title Detail</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate Instalments</translation>
    </message>
    <message>
        <source>Gera as parcelas do Título</source>
        <translation>Generates the title&apos;s instalments</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Notas de Entradas</source>
        <translation>Purchase Invoices</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>Acadêmico</source>
        <translation>Academic</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Folha Pagamento</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Cost Distribution</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Payment History</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>&amp;Due Dates</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Purchase Invoice</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>PagFor Cancellation History</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Advance Titles</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement Cancellation Hist.</translation>
    </message>
    <message>
        <source>Histórico Aprovação</source>
        <translation>Approval History</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Collecting</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Multa %</source>
        <translation>Fine %</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Mora Diária %</source>
        <translation>Daily Interest %</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily Interest</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Interest Amount</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Daily Discount</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Bank Slip Fee</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebate</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Collecting Bank</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Day&apos;s Rate</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Notes</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Posting</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATTENTION: A cheque was already requested for this title!</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>The invoices linked to the title will be removed!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>Confirm the removal?</translation>
    </message>
    <message>
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>The title number must be filled in!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check.</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you want to save the record?</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que %1 dias!</source>
        <translation>The due term must be longer than %1 days!</translation>
    </message>
    <message>
        <source>adicionar</source>
        <translation>add</translation>
    </message>
    <message>
        <source>alterar</source>
        <translation>change</translation>
    </message>
    <message>
        <source>excluir</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>The user may not %1 the cost distribution!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>The user may not %1 the cost distribution of approved or checked titles!</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>Company not allowed!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATTENTION: The discount's deadline cannot be later than the title's due date!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is deactivated in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This cannot be done with a blocked supplier</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Blocked supplier</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title type not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Invalid currency</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Attention! Enter the due date! </translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Conversão: %1</source>
        <translation>Conversion: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Valor: %1</source>
        <translation>Amount: %1</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Esp</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title number</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Budget Item</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Distribuir</source>
        <translation>Distribute</translation>
    </message>
    <message>
        <source>O total do rateio custo ( %1 ) não confere com o 
valor do título ( %2 ) !</source>
        <translation>The cost apportionment total ( %1 ) does not match the 
title&apos;s value ( %2 ) !</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Title Value</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
        <translation>Attention! %1 still to be distributed in the cost calculation!</translation>
    </message>
    <message>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>Budget item does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>Ledger account does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>Cost object not allowed for the user or not set up for the account, check the Unified Chart of Accounts, Cost Object tab!</translation>
    </message>
    <message>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>Cost object does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>Budget item not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>Ledger account not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>Cost object not registered or not allowed for the user!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The budget item must belong to a budget group of type &apos;Expenses&apos; or &apos;Non-Operating&apos;!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger account invalid or not visible in the Financial Module! It must be configured in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>Operation not allowed! To adjust the Financial Distribution of titles from purchase invoices, adjust the invoice&apos;s Financial Distribution!</translation>
    </message>
    <message>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
        <translation>Include the Financial Distribution based on Table %1?</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Ocorrência !</source>
        <translation>The user may not delete the occurrence!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
        <translation>Operation not allowed! User &quot;%1&quot; has no permission on the payable occurrence. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
        <translation>Operation not allowed! The occurrence belongs to Logistics Occurrence (%1). Please delete it in the Logistics Occurrence window.</translation>
    </message>
    <message>
        <source>Por Favor informe o Complemento!</source>
        <translation>Please give the Complement!</translation>
    </message>
    <message>
        <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
        <translation>Operation Not Allowed. The occurrence was generated automatically by the Fixed-Day Due Rule. Please check.</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>Deletion Not Allowed! Instructions set to update the title&apos;s data must be deleted in the order they were created: the last one created must be the first one deleted.</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>The value must be typed!</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Exchange Closing</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Adds an attachment</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Rec.</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Exchange rate</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Emissão :</source>
        <translation>Printed :</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Estorno</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Deletes the attachment</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime Histórico Pagamento</source>
        <translation>Prints the payment history</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Changes the attachment</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>National Currency</translation>
    </message>
    <message>
        <source>N° Título:</source>
        <translation>Title No.:</translation>
    </message>
    <message>
        <source>Não há Dados para Imprimir! </source>
        <translation>There is no data to print! </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! A file must be attached. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The file&apos;s description is required. Please check.</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Vencimento:</source>
        <translation>Due:</translation>
    </message>
    <message>
        <source>Número Pagamento</source>
        <translation>Payment Number</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Modality</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total Paid</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Banco Fornecedor</source>
        <translation>Supplier Bank</translation>
    </message>
    <message>
        <source>Agencia Fornecedor</source>
        <translation>Supplier Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>CC Fornecedor</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Portfolio Value</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>Invalid payee CNPJ!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>Invalid payee CPF!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>The key type is set; the PIX key must be given.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto</source>
        <translation>The e-mail key type pattern is wrong</translation>
    </message>
    <message>
        <source>Favor verificar.</source>
        <translation>Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
        <translation>A CPF/CNPJ key must have 11 or 14 characters!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.</source>
        <translation>The fields Key Type, PIX Key, Account Type and Service Type are required for modality 45.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.</source>
        <translation>The fields Key Type, PIX Key and Service Type are required for modality 45.</translation>
    </message>
    <message>
        <source>Favor Verificar!</source>
        <translation>Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.</source>
        <translation>The fields PIX QR code, Account Type and Service Type are required for modality 47.</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.</source>
        <translation>The fields PIX QR code and Service Type are required for modality 47.</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>The amount to pay cannot exceed the title value!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>Attention! The open value of the title differs from the value in the slip typed line. Check!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(</source>
        <translation>Attention! The current account given (</translation>
    </message>
    <message>
        <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>) has special characters. Check the entity registry!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>The bank must be given! </translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>Attention! This payment modality is allowed only between accounts of the same bank</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>Attention! This payment modality is allowed only between accounts of different banks</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>Attention! This payment modality is allowed only between accounts of bank 409-Unibanco!.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>Attention! The bar code is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>Attention! The due date is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>Attention! The payment date is required. Please check.</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>Enter the supplier!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>Invalid payee, or not active in the system!</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGado</name>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>Attention! The occurrence type given must deduct from the settlement. Please check</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por &quot;Crahá&quot;, não é possível utilizar o &quot;Controle Desclassificação por Banda&quot;!</source>
        <translation>Attention! When the animal identification method in traceability is &quot;Badge&quot;, the &quot;Disqualification Control by Side&quot; cannot be used!</translation>
    </message>
    <message>
        <source>Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.</source>
        <translation>Attention! Fundepec and Fundeinfra cannot both be generated. Turn one option off!.</translation>
    </message>
    <message>
        <source>Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento</source>
        <translation>Attention! Enter the form of control of price changes in the settlement - Billing tab</translation>
    </message>
    <message>
        <source>Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de Controle - Ponto de Controle #1</source>
        <translation>Attention! Enter the tolerance for disqualification by age - Slaughter tab - Traceability - Control Point - Control Point #1</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>Attention! Enter the TFSA occurrence code of the settlement - Billing / TFSA tab</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>Attention! Enter the TFSA currency code of the settlement - Billing / TFSA tab</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.</source>
        <translation>Attention! Enter the animal receiving place - Slaughter / Schedule tab.</translation>
    </message>
    <message>
        <source>Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.</source>
        <translation>Attention! The animal receiving place - Slaughter / Schedule tab - cannot be shorter than 5 characters.</translation>
    </message>
    <message>
        <source>Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Funrural ledger account invalid, not of the company or not visible in the Financial module! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Transfer ledger account invalid, not of the company or not visible in the Financial module! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Purchase ledger account invalid, not of the company or not visible in the Financial module! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>ICMS advance ledger account invalid, not of the company or not visible in the Financial module! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! </source>
        <translation>Since addressing is used in the final classification, the default warehouse must be filled in! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Mínimo! </source>
        <translation>A value for the minimum RCM is required! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Máximo! </source>
        <translation>A value for the maximum RCM is required! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Mínimo! </source>
        <translation>A rate for the minimum bonus index is required! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Máximo! </source>
        <translation>A rate for the maximum bonus index is required! </translation>
    </message>
    <message>
        <source>O campo &quot;Forma de Impressão Etiqueta&quot; deve conter algum dos seguintes valores:&#xd;-&gt; Única&#xd;
-&gt; Traseiro/Dianteiro&#xd;-&gt; Traseiro/PA/Dianteiro</source>
        <translation>The field &quot;Label Printing Form&quot; must hold one of the following values:&#xd;-&gt; Single&#xd;
-&gt; Hind/Fore&#xd;-&gt; Hind/PA/Fore</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Categoria A Prazo</source>
        <translation>Credit category</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. </source>
        <translation>On the Billing tab -  Nature of Operation / Category - Incoming Billing - Category group - Credit field. </translation>
    </message>
    <message>
        <source>Categoria A Vista</source>
        <translation>Cash category</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. </source>
        <translation>On the Billing tab -  Nature of Operation / Category - Incoming Billing - Category group - Cash. </translation>
    </message>
    <message>
        <source>Categoria de Devolução</source>
        <translation>Return category</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>On the Billing tab -  Nature of Operation / Category - Return - Category group - Incoming invoice. </translation>
    </message>
    <message>
        <source> Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique</source>
        <translation> already registered in the nature of operation parameters! Please check</translation>
    </message>
    <message>
        <source>Categoria a Prazo informada não está ativa! </source>
        <translation>The credit category given is not active! </translation>
    </message>
    <message>
        <source>Categoria a Vista informada não está ativa! </source>
        <translation>The cash category given is not active! </translation>
    </message>
    <message>
        <source>Categoria de Complemento informada não está ativa! </source>
        <translation>The complement category given is not active! </translation>
    </message>
    <message>
        <source>Categoria de Devolução de Entrada informada não está ativa! </source>
        <translation>The incoming return category given is not active! </translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>Funrural/Discounts tax type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>Funrural/Discounts tax type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>Social security contribution tax type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>Social security contribution tax type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>GILRAT tax type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não é do tipo entrada !</source>
        <translation>GILRAT tax type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>SENAR tax type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>SENAR tax type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>Invalid tax type !</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida Nota Entrada não cadastrada!</source>
        <translation>Attention: incoming invoice unit of measure not registered!</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!</source>
        <translation>Attention: unit of measure not allowed for incoming raw material billing!</translation>
    </message>
    <message>
        <source>É Necessário Informar um Percentual de Desconto para o Acerto!</source>
        <translation>A discount percentage for the settlement is required!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma quantidade de dias para Validade!</source>
        <translation>A number of days of validity is required!</translation>
    </message>
    <message>
        <source>Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo Quatro!</source>
        <translation>All five slaughter summaries cannot be marked because of the screen layout; mark four at most!</translation>
    </message>
    <message>
        <source>É Necessário Marcar ao Menos um Resumo de Abate!</source>
        <translation>At least one slaughter summary must be marked!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.</source>
        <translation>ATTENTION! The standard carcass yield must be greater than 0 (zero). Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique.</source>
        <translation>Operation not allowed! Report dead animals in the settlement is marked but not all destination and quality data were given. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundepec!</source>
        <translation>The Fundepec field description is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundepec!</source>
        <translation>The Fundepec rate is required!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundepec!</source>
        <translation>The Fundepec tax type is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundeinfra!</source>
        <translation>The Fundeinfra field description is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundeinfra!</source>
        <translation>The Fundeinfra rate is required!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundeinfra!</source>
        <translation>The Fundeinfra tax type is required!</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>Attention! The natural person Funrural percentage differs from the total of the rate composition - Billing tab - Funrural - Rate composition</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>Attention! The legal person Funrural percentage differs from the total of the rate composition - Billing tab - Funrural - Rate composition</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>The social security contribution tax type cannot equal the Funrural tax type! Please check.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.</source>
        <translation>The GILRAT tax type cannot equal the social security contribution tax type! Please check.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>The GILRAT tax type cannot equal the Funrural tax type! Please check.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.</source>
        <translation>The SENAR tax type cannot equal the GILRAT tax type! Please check.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>The SENAR tax type cannot equal the Funrural tax type! Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!</source>
        <translation>Attention! The automated carcass classification API is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>Attention! Automated carcass classification API not found. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGadoDetalhe</name>
    <message>
        <source>Ocorrência Acerto não informada!</source>
        <translation>Settlement occurrence not given!</translation>
    </message>
    <message>
        <source> Categoria Entrada </source>
        <translation> Entry Category </translation>
    </message>
    <message>
        <source> Fornecedor </source>
        <translation> Supplier </translation>
    </message>
    <message>
        <source> Impressão NPR </source>
        <translation> NPR Printing </translation>
    </message>
    <message>
        <source> Impressão SIF </source>
        <translation> SIF Printing </translation>
    </message>
    <message>
        <source> Isenções Fundeinfra </source>
        <translation> Fundeinfra Exemptions </translation>
    </message>
    <message>
        <source> Recebimento </source>
        <translation> Receiving </translation>
    </message>
    <message>
        <source> Transferência </source>
        <translation> Transfer </translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% Rebaixamento do Lote</source>
        <translation>% Lot Downgrade</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>On Credit</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros</source>
        <translation>Group Titles by Due Date in Settlements with Third-Party Invoices</translation>
    </message>
    <message>
        <source>Agrupar itens por Valor Unitário</source>
        <translation>Group items by Unit Value</translation>
    </message>
    <message>
        <source>Aguarda Estabilização</source>
        <translation>Waits for Stabilisation</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Alíquota Fixa</source>
        <translation>Fixed Rate</translation>
    </message>
    <message>
        <source>Animais Mortos</source>
        <translation>Dead Animals</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Antes da Pesagem do Abate</source>
        <translation>Before the Slaughter Weighing</translation>
    </message>
    <message>
        <source>Apenas assinalar</source>
        <translation>Only mark</translation>
    </message>
    <message>
        <source>Após a Pesagem do Abate</source>
        <translation>After the Slaughter Weighing</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>Attention! Automated Carcass Classification API not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.</source>
        <translation>Attention! Turn off the Fundepec generation to turn on Fundeinfra.</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais.</source>
        <translation>Attention! Enter the Animal Receiving Place.</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>Attention! The occurrence type given must deduct from the settlement. Please check</translation>
    </message>
    <message>
        <source>Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!</source>
        <translation>Attention! Standard carcass quality not found. Please check!</translation>
    </message>
    <message>
        <source>Ativa Alçada para Compra</source>
        <translation>Turns on Purchase Approval Limits</translation>
    </message>
    <message>
        <source>Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)</source>
        <translation>Turn on Pen Control (Do not allow more than one PO in the same pen)</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Bloqueia Negociação Ordem de Compra Aprovada</source>
        <translation>Locks Negotiation of Approved Purchase Orders</translation>
    </message>
    <message>
        <source>Boletim de Abate</source>
        <translation>Slaughter Bulletin</translation>
    </message>
    <message>
        <source>Bonificação</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>C. Contábil Adiantamento ICMS</source>
        <translation>ICMS Advance Ledger Acc.</translation>
    </message>
    <message>
        <source>C. Contábil FUNRURAL</source>
        <translation>FUNRURAL Ledger Acc.</translation>
    </message>
    <message>
        <source>Cadastrar Guia Trânsito Animal por Lote Abate</source>
        <translation>Register Animal Transit Guide per Slaughter Lot</translation>
    </message>
    <message>
        <source>Calcular Fundesa</source>
        <translation>Calculate Fundesa</translation>
    </message>
    <message>
        <source>Calibração</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Campos de Substituição   F3 </source>
        <translation>Placeholder Fields   F3 </translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Categoria </source>
        <translation>Category </translation>
    </message>
    <message>
        <source>Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! </source>
        <translation>The category given is not a complement category, or is not registered, or is not Active! </translation>
    </message>
    <message>
        <source>Classificar Carcaça por PH</source>
        <translation>Classify Carcass by pH</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Classificação Automatizada de Carcaças (Integração com sistema de terceiro)</source>
        <translation>Automated Carcass Classification (Integration with a third-party system)</translation>
    </message>
    <message>
        <source>Classificação Final</source>
        <translation>Final Classification</translation>
    </message>
    <message>
        <source>Codigo</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Composição Alíquota</source>
        <translation>Rate Breakdown</translation>
    </message>
    <message>
        <source>Confirmar Gênero da Carcaça  na Classificação Final</source>
        <translation>Confirm Carcass Gender  in the Final Classification</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Conta Contábil Compra</source>
        <translation>Purchase Ledger Account</translation>
    </message>
    <message>
        <source>Contribuição Previdênciaria</source>
        <translation>Social Security Contribution</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Folha Pagamento</source>
        <translation>Contribution on the Payroll</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Receita Comercialização</source>
        <translation>Contribution on Sales Revenue</translation>
    </message>
    <message>
        <source>Crachá</source>
        <translation>Badge</translation>
    </message>
    <message>
        <source>Cronologia</source>
        <translation>Chronology</translation>
    </message>
    <message>
        <source>Dados Adicionais DANFE</source>
        <translation>Additional DANFE Data</translation>
    </message>
    <message>
        <source>Dados Adicionais Danfe</source>
        <translation>Additional Danfe Data</translation>
    </message>
    <message>
        <source>Dados GTA</source>
        <translation>GTA Data</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>General Data</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Data Acerto</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Shipping Date</translation>
    </message>
    <message>
        <source>Dentro do Estado</source>
        <translation>Within the State</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Desconta Funrural no Total dos Produtos e no Valor da Nota</source>
        <translation>Deducts Funrural from the Products Total and the Invoice Value</translation>
    </message>
    <message>
        <source>Desconta Funrural no Valor da Nota (Destaca Funrural)</source>
        <translation>Deducts Funrural from the Invoice Value (Shows Funrural)</translation>
    </message>
    <message>
        <source>Descontar Fundeinfra</source>
        <translation>Deduct Fundeinfra</translation>
    </message>
    <message>
        <source>Descontar Fundepec do Total do Acerto (Valor Pauta)</source>
        <translation>Deduct Fundepec from the Settlement Total (List Value)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Valor a Pagar </source>
        <translation>Amount Payable Description </translation>
    </message>
    <message>
        <source>Descrição do campo</source>
        <translation>Field description</translation>
    </message>
    <message>
        <source>Despesas Acessórias (ICMS Origem)</source>
        <translation>Ancillary Expenses (Origin ICMS)</translation>
    </message>
    <message>
        <source>Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos</source>
        <translation>Shows Funrural, with no deduction from the Invoice Value or the Products Total</translation>
    </message>
    <message>
        <source>Destinatário Nota Fiscal Pessoa Jurídica</source>
        <translation>Legal Person Invoice Recipient</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Destino não cadastrado ou configurado como &quot;Graxaria&quot;!</source>
        <translation>Destination not registered or set as &quot;Rendering&quot;!</translation>
    </message>
    <message>
        <source>Detalhado</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Detalhe dos Parâmetros</source>
        <translation>Parameters Detail</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Devolução Matéria Prima</source>
        <translation>Raw Material Return</translation>
    </message>
    <message>
        <source>Devolução Pessoa Física</source>
        <translation>Natural Person Return</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Forequarter</translation>
    </message>
    <message>
        <source>Dias Limite de Abate</source>
        <translation>Slaughter Days Limit</translation>
    </message>
    <message>
        <source>Digita Valor Livre Funrural</source>
        <translation>Types a Free Funrural Value</translation>
    </message>
    <message>
        <source>Digitação de PH por Coletor</source>
        <translation>pH Entry by Data Collector</translation>
    </message>
    <message>
        <source>Efetuar Pesagem de Animais</source>
        <translation>Weigh Animals</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empenho Adiantamento ICMS</source>
        <translation>ICMS Advance Commitment</translation>
    </message>
    <message>
        <source>Empenho Compra </source>
        <translation>Purchase Commitment </translation>
    </message>
    <message>
        <source>Empenho FUNRURAL</source>
        <translation>FUNRURAL Commitment</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Empresa Habilitada para Exportação União Europeia</source>
        <translation>Company Qualified for European Union Export</translation>
    </message>
    <message>
        <source>Empresa de Cobrança</source>
        <translation>Collecting Company</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Entrada Abate</source>
        <translation>Slaughter Entry</translation>
    </message>
    <message>
        <source>Entrada Matéria Prima</source>
        <translation>Raw Material Entry</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exibir Médias na Pesagem Carcaça</source>
        <translation>Show Averages in the Carcass Weighing</translation>
    </message>
    <message>
        <source>Exibir mensagem e solicitar confirmação na Pesagem do Abate caso a carcaça esteja classificada fora de sequência</source>
        <translation>Show a message and ask for confirmation in the Slaughter Weighing when the carcass is classified out of sequence</translation>
    </message>
    <message>
        <source>Exibir quadro com as sequências geradas no 1º Ponto</source>
        <translation>Show a panel with the sequences generated at the 1st Point</translation>
    </message>
    <message>
        <source>FUNRURAL</source>
        <translation>FUNRURAL</translation>
    </message>
    <message>
        <source>Faixa Peso</source>
        <translation>Weight Range</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Faturamento Entrada</source>
        <translation>Entry Invoicing</translation>
    </message>
    <message>
        <source>Fechamento Frete</source>
        <translation>Freight Closing</translation>
    </message>
    <message>
        <source>Finalidade Emissão</source>
        <translation>Issue Purpose</translation>
    </message>
    <message>
        <source>Finalidade Emissão Devolução Valor</source>
        <translation>Value Return Issue Purpose</translation>
    </message>
    <message>
        <source>Fora do Estado</source>
        <translation>Outside the State</translation>
    </message>
    <message>
        <source>Forma Escala de Abate</source>
        <translation>Slaughter Schedule Form</translation>
    </message>
    <message>
        <source>Forma de Cálculo do Vencimento</source>
        <translation>Due Date Calculation</translation>
    </message>
    <message>
        <source>Formulário Pré-Impresso</source>
        <translation>Pre-printed Form</translation>
    </message>
    <message>
        <source>Formulário em Branco</source>
        <translation>Blank Form</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Fundepec</source>
        <translation>Fundepec</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Função</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>GILRAT</source>
        <translation>GILRAT</translation>
    </message>
    <message>
        <source>Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)</source>
        <translation>Ensure the Animal is Classified as a Whole (when working by side)</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Gerar Crachá\Etiqueta da Rastreabilidade</source>
        <translation>Generate Traceability Badge\Label</translation>
    </message>
    <message>
        <source>Gerar ICMS Tributado igual Nota Fiscal Produtor</source>
        <translation>Generate Taxed ICMS as on the Producer Invoice</translation>
    </message>
    <message>
        <source>Grava Dados na Porta Serial</source>
        <translation>Writes Data to the Serial Port</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Grupo Icms</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Accounting History</translation>
    </message>
    <message>
        <source>Hora Início Abate no Dia</source>
        <translation>Slaughter Start Time of Day</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Company Identification</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Imprime Data de Entrada na Nota Fiscal</source>
        <translation>Prints the Entry Date on the Invoice</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Carcaça sem &quot;Controle de Rastreabilidade&quot;</source>
        <translation>Prints Carcass Label without &quot;Traceability Control&quot;</translation>
    </message>
    <message>
        <source>Imprime INSS no Acerto</source>
        <translation>Prints INSS on the Settlement</translation>
    </message>
    <message>
        <source>Imprime Total dos Tributos nas Informações Complementares da Nota</source>
        <translation>Prints the Tax Total in the Invoice&apos;s Additional Information</translation>
    </message>
    <message>
        <source>Imprime Valor das NFP´s no DANFE</source>
        <translation>Prints the Producer Invoices&apos; Value on the DANFE</translation>
    </message>
    <message>
        <source>Imprime Valores de Pauta na Nota Fiscal</source>
        <translation>Prints List Values on the Invoice</translation>
    </message>
    <message>
        <source>Imprime frete, comissão e despesas com GTA</source>
        <translation>Prints freight, commission and GTA expenses</translation>
    </message>
    <message>
        <source>Imprime o Romaneio Somente no Final do Lote</source>
        <translation>Prints the Weighing List Only at the End of the Lot</translation>
    </message>
    <message>
        <source>Imprime valor Funrural no grupo Fatura/Duplicata da Nota</source>
        <translation>Prints the Funrural value in the invoice&apos;s Bill/Duplicate group</translation>
    </message>
    <message>
        <source>Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota</source>
        <translation>Prints the Advance value in the invoice&apos;s Bill/Duplicate group</translation>
    </message>
    <message>
        <source>Imprime valor do ICMS nos livros fiscais</source>
        <translation>Prints the ICMS value in the tax books</translation>
    </message>
    <message>
        <source>Imprimi Data de Emissão nos Relatórios de  Rastreabilidade</source>
        <translation>Prints the Issue Date on the  Traceability Reports</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta de  Rastreabilidade do Couro</source>
        <translation>Print  Hide Traceability Label</translation>
    </message>
    <message>
        <source>Imprimir Procedência</source>
        <translation>Print Origin</translation>
    </message>
    <message>
        <source>Imprimir a Data de Entrada com um dia antes da Data de Emissão</source>
        <translation>Print the Entry Date one day before the Issue Date</translation>
    </message>
    <message>
        <source>Imprimir na Impressora #1:</source>
        <translation>Print on Printer #1:</translation>
    </message>
    <message>
        <source>Imprimir na Impressora #2:</source>
        <translation>Print on Printer #2:</translation>
    </message>
    <message>
        <source>Imprimir no Acerto o valor de ICMS Origem</source>
        <translation>Print the Origin ICMS value on the Settlement</translation>
    </message>
    <message>
        <source>Imprimir somente lotes com Recebimento Integral</source>
        <translation>Print only fully received lots</translation>
    </message>
    <message>
        <source>Incluir Animais Rastreados e Não Rastreados no mesmo Lote</source>
        <translation>Include Traced and Untraced Animals in the same Lot</translation>
    </message>
    <message>
        <source>Informar Animais Mortos no Acerto</source>
        <translation>Enter Dead Animals on the Settlement</translation>
    </message>
    <message>
        <source>Informar Cronologia</source>
        <translation>Enter Chronology</translation>
    </message>
    <message>
        <source>Informar Gênero da Carcaça  no 1º.Ponto </source>
        <translation>Enter Carcass Gender  at the 1st Point </translation>
    </message>
    <message>
        <source>Informar Veículo Responsável pelo Transporte dos Animais para Abate</source>
        <translation>Enter the Vehicle that Carries the Animals to Slaughter</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Comprados</source>
        <translation>Insert Purchased Items Automatically</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Recebidos</source>
        <translation>Insert Received Items Automatically</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta</source>
        <translation>Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Identificação</source>
        <translation>Identification Label Layout</translation>
    </message>
    <message>
        <source>Layout Relatório Acerto</source>
        <translation>Settlement Report Layout</translation>
    </message>
    <message>
        <source>Leitura Etiqueta Pesagem Animais</source>
        <translation>Animal Weighing Label Reading</translation>
    </message>
    <message>
        <source>Limite Horas para Início do Abate</source>
        <translation>Hours Limit to Start the Slaughter</translation>
    </message>
    <message>
        <source>Limpar dados do último Brinco lido no 1º.Ponto </source>
        <translation>Clear the last Ear Tag read at the 1st Point </translation>
    </message>
    <message>
        <source>Local Impressão Etiqueta Rastreabilidade</source>
        <translation>Traceability Label Printing Place</translation>
    </message>
    <message>
        <source>Local Recebimento de Animais</source>
        <translation>Animal Receiving Place</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Lotes de Abate reservados por Pecuarista</source>
        <translation>Slaughter Lots reserved per Producer</translation>
    </message>
    <message>
        <source>Manter tela sempre em Primeiro Plano</source>
        <translation>Keep the screen always on top</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modelo com Contrato</source>
        <translation>Model with Contract</translation>
    </message>
    <message>
        <source>Modelo sem Contrato</source>
        <translation>Model without Contract</translation>
    </message>
    <message>
        <source>Modo Exibição Nota Produtor</source>
        <translation>Producer Invoice Display Mode</translation>
    </message>
    <message>
        <source>Modo de Classificação Final</source>
        <translation>Final Classification Mode</translation>
    </message>
    <message>
        <source>Modo de Desclassificação no 1º Ponto</source>
        <translation>Disqualification Mode at the 1st Point</translation>
    </message>
    <message>
        <source>Modo de Exibir Resumos da Pesagem Abate</source>
        <translation>Slaughter Weighing Summaries Display</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Mortos em Sequestro</source>
        <translation>Dead in Sequestration</translation>
    </message>
    <message>
        <source>Mortos em Viagem</source>
        <translation>Dead in Transit</translation>
    </message>
    <message>
        <source>Motivo Desclassificação Padrão</source>
        <translation>Standard Disqualification Reason</translation>
    </message>
    <message>
        <source>Motivo Desclassificação não encontrado, ou não esta ativo!</source>
        <translation>Disqualification Reason not found, or not active!</translation>
    </message>
    <message>
        <source>Método de Identificação do animal na Rastreabilidade</source>
        <translation>Animal Identification Method in Traceability</translation>
    </message>
    <message>
        <source>NF Entrada</source>
        <translation>Entry Invoice</translation>
    </message>
    <message>
        <source>NF Saída</source>
        <translation>Exit Invoice</translation>
    </message>
    <message>
        <source>Na Pesagem do Abate</source>
        <translation>At the Slaughter Weighing</translation>
    </message>
    <message>
        <source>Natureza Fora Estado</source>
        <translation>Out-of-State Operation Nature</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Natureza Operação  </source>
        <translation>Operation Nature  </translation>
    </message>
    <message>
        <source>Natureza da Operação / Categoria</source>
        <translation>Operation Nature / Category</translation>
    </message>
    <message>
        <source>Negociável na Ordem de Compra</source>
        <translation>Negotiable on the Purchase Order</translation>
    </message>
    <message>
        <source>No 1º Ponto</source>
        <translation>At the 1st Point</translation>
    </message>
    <message>
        <source>No 2º Ponto</source>
        <translation>At the 2nd Point</translation>
    </message>
    <message>
        <source>Nomenclatura Padrão</source>
        <translation>Standard Naming</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Não permitir alterar dados de classificação feitos em pontos anteriores</source>
        <translation>Do not allow changing classification data made at earlier points</translation>
    </message>
    <message>
        <source>Não permitirá encerrar o lote que tenha pesagens em espécies diferentes das negociadas na Ordem de Compra</source>
        <translation>A lot with weighings of species other than those negotiated on the Purchase Order cannot be closed</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Obedecer Sequência da Escala Abate no processo</source>
        <translation>Follow the Slaughter Schedule Sequence in the process</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Objeto de Custo Adiantamento</source>
        <translation>Advance Cost Object</translation>
    </message>
    <message>
        <source>Obrigatório Descontar o Adiantamento no mesmo Acerto</source>
        <translation>The Advance Must Be Deducted in the same Settlement</translation>
    </message>
    <message>
        <source>Obrigatório Fechamento Recebimento Gado</source>
        <translation>Cattle Receiving Closing Required</translation>
    </message>
    <message>
        <source>Obrigatório a Identificação da Raça no 1º.Ponto </source>
        <translation>Breed Identification Required at the 1st Point </translation>
    </message>
    <message>
        <source>Obrigatório informar Data do Abate na produção Tendal</source>
        <translation>Slaughter Date Required in the Hanging Production</translation>
    </message>
    <message>
        <source>Obrigatório informar a Entrada do Veículo no Balanção</source>
        <translation>Vehicle Entry at the Truck Scale Required</translation>
    </message>
    <message>
        <source>Observação Ocorrência</source>
        <translation>Occurrence Note</translation>
    </message>
    <message>
        <source>Observações Nota Entrada</source>
        <translation>Entry Invoice Notes</translation>
    </message>
    <message>
        <source>Observações da NPR</source>
        <translation>NPR Notes</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Ocorrência Acerto</source>
        <translation>Settlement Occurrence</translation>
    </message>
    <message>
        <source>Ocorrência não cadastrada!</source>
        <translation>Occurrence not registered!</translation>
    </message>
    <message>
        <source>Ocorrência não permitida! Informe apenas ocorrências do tipo Débito</source>
        <translation>Occurrence not allowed! Enter only Debit occurrences</translation>
    </message>
    <message>
        <source>Outra</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Outras Operações</source>
        <translation>Other Operations</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Percentual de ocorrências de Motivos de Desclassificação que rebaixam o lote (R01 e R02)</source>
        <translation>Share of Disqualification Reason occurrences that downgrade the lot (R01 and R02)</translation>
    </message>
    <message>
        <source>Permissão Alteração Pesagem</source>
        <translation>Weighing Change Permission</translation>
    </message>
    <message>
        <source>Permite Alterar Vencimentos no Faturamento</source>
        <translation>Allows Changing Due Dates when Invoicing</translation>
    </message>
    <message>
        <source>Permite Manutenção no DIA após início da Rastreabilidade </source>
        <translation>Allows DIA Maintenance after Traceability Starts </translation>
    </message>
    <message>
        <source>Permitir Recebimento/Abate de &quot;Generos&quot; não negociados na Ordem de Compra</source>
        <translation>Allow Receiving/Slaughtering &quot;Genders&quot; not negotiated on the Purchase Order</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Slaughter Weighing</translation>
    </message>
    <message>
        <source>Pesagem Balanção</source>
        <translation>Truck Scale Weighing</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Natural Person</translation>
    </message>
    <message>
        <source>Pessoa Juridica</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>Ponta de Agulha</source>
        <translation>Flank</translation>
    </message>
    <message>
        <source>Ponto Controle #1</source>
        <translation>Control Point #1</translation>
    </message>
    <message>
        <source>Ponto Desclassificação Cronologia</source>
        <translation>Chronology Disqualification Point</translation>
    </message>
    <message>
        <source>Ponto de Controle</source>
        <translation>Control Point</translation>
    </message>
    <message>
        <source>Por Empresa</source>
        <translation>By Company</translation>
    </message>
    <message>
        <source>Por Linha de Produção</source>
        <translation>By Production Line</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Porta Impressora Romaneio Abate</source>
        <translation>Slaughter Weighing List Printer Port</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Printing Port</translation>
    </message>
    <message>
        <source>Portaria CAT</source>
        <translation>CAT Ordinance</translation>
    </message>
    <message>
        <source>Primeira Carcaça</source>
        <translation>First Carcass</translation>
    </message>
    <message>
        <source>Procedimento Checagem PH</source>
        <translation>pH Check Procedure</translation>
    </message>
    <message>
        <source>Produtos Cupim</source>
        <translation>Hump Products</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Qualidade Padrão</source>
        <translation>Standard Quality</translation>
    </message>
    <message>
        <source>Qualidade não Cadastrada no Sistema!</source>
        <translation>Quality not Registered in the System!</translation>
    </message>
    <message>
        <source>Quando Imprimir</source>
        <translation>When to Print</translation>
    </message>
    <message>
        <source>Quantidade Cabeças Abatidas por Hs</source>
        <translation>Head Slaughtered per Hour</translation>
    </message>
    <message>
        <source>RCM Máximo</source>
        <translation>Maximum RCM</translation>
    </message>
    <message>
        <source>RCM Mínimo</source>
        <translation>Minimum RCM</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Ratear o valor do ICMS nos itens da Nota</source>
        <translation>Spread the ICMS value over the Invoice items</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Legal Name</translation>
    </message>
    <message>
        <source>Reclassificação Matéria Prima do Abate</source>
        <translation>Slaughter Raw Material Reclassification</translation>
    </message>
    <message>
        <source>Remoção Cupim</source>
        <translation>Hump Removal</translation>
    </message>
    <message>
        <source>Remoção Cupim antes da Balança Abate</source>
        <translation>Hump Removal before the Slaughter Scale</translation>
    </message>
    <message>
        <source>Remoção Cupim após Balança Abate</source>
        <translation>Hump Removal after the Slaughter Scale</translation>
    </message>
    <message>
        <source>Rendimento Padrão Carcaça</source>
        <translation>Standard Carcass Yield</translation>
    </message>
    <message>
        <source>Resumido</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>SENAR</source>
        <translation>SENAR</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Saída Matéria Prima</source>
        <translation>Raw Material Exit</translation>
    </message>
    <message>
        <source>Segunda Carcaça</source>
        <translation>Second Carcass</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Solicita Senha Leitura Manual</source>
        <translation>Asks for a Password on Manual Reading</translation>
    </message>
    <message>
        <source>Somar no valor do Acerto o valor da Devolução</source>
        <translation>Add the Return value to the Settlement value</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>TFSA</source>
        <translation>TFSA</translation>
    </message>
    <message>
        <source>Tamanho Crachá</source>
        <translation>Badge Size</translation>
    </message>
    <message>
        <source>Tara Pesagem</source>
        <translation>Weighing Tare</translation>
    </message>
    <message>
        <source>Tara Pesagem Carcaça</source>
        <translation>Carcass Weighing Tare</translation>
    </message>
    <message>
        <source>Tara Pesagem Feto</source>
        <translation>Foetus Weighing Tare</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>Social Security Contribution Tax Type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>Social Security Contribution Tax Type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não cadastrado!</source>
        <translation>Fundeinfra Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não é do tipo entrada!</source>
        <translation>Fundeinfra Tax Type is not an entry type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec</source>
        <translation>Fundepec Tax Type</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não cadastrado!</source>
        <translation>Fundepec Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não é do tipo entrada!</source>
        <translation>Fundepec Tax Type is not an entry type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos</source>
        <translation>Funrural/Deductions Tax Type</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>Funrural/Deductions Tax Type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>Funrural/Deductions Tax Type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>GILRAT Tax Type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto Gilrat não é do tipo entrada !</source>
        <translation>Gilrat Tax Type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>SENAR Tax Type not registered !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>SENAR Tax Type is not an entry type !</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não cadastrado!</source>
        <translation>The Tax Type given is not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não é do tipo entrada!</source>
        <translation>The Tax Type given is not an entry type!</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>Invalid Tax Type !</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido!</source>
        <translation>Invalid Tax Type!</translation>
    </message>
    <message>
        <source>Tipo Lote</source>
        <translation>Lot Type</translation>
    </message>
    <message>
        <source>Tipos de Movimentação</source>
        <translation>Movement Types</translation>
    </message>
    <message>
        <source>Tolerância (+-)</source>
        <translation>Tolerance (+-)</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Hindquarter</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <source>Unidade Medida Nota Entrada</source>
        <translation>Entry Invoice Unit of Measure</translation>
    </message>
    <message>
        <source>Usuários com Permissões para Alterações nas Pesagens do Abate</source>
        <translation>Users Allowed to Change the Slaughter Weighings</translation>
    </message>
    <message>
        <source>Utiliza Apontamento Ocorrência Qualidade</source>
        <translation>Uses Quality Occurrence Recording</translation>
    </message>
    <message>
        <source>Utiliza Bonificação por RCM (Rendimento de Carne Magra)</source>
        <translation>Uses RCM Bonus (Lean Meat Yield)</translation>
    </message>
    <message>
        <source>Utiliza Classificação na Canaleta</source>
        <translation>Uses Classification at the Chute</translation>
    </message>
    <message>
        <source>Utiliza Controle de Liberação de Câmara</source>
        <translation>Uses Chamber Release Control</translation>
    </message>
    <message>
        <source>Utiliza Desconto de peso no Acerto</source>
        <translation>Uses Weight Discount on the Settlement</translation>
    </message>
    <message>
        <source>Utiliza Endereçamento na Classificação Final</source>
        <translation>Uses Addressing in the Final Classification</translation>
    </message>
    <message>
        <source>Utiliza Fechamento</source>
        <translation>Uses Closing</translation>
    </message>
    <message>
        <source>Utiliza Folder Pesagem Gado no Recebimento</source>
        <translation>Uses the Cattle Weighing Folder on Receiving</translation>
    </message>
    <message>
        <source>Utiliza Impressão de Etiquetas Simultâneas</source>
        <translation>Uses Simultaneous Label Printing</translation>
    </message>
    <message>
        <source>Utiliza Justificativa para Reclassificação dos Preços do Lote</source>
        <translation>Uses a Reason for Lot Price Reclassification</translation>
    </message>
    <message>
        <source>Utiliza Permissão para Informar Valor Adicional no Frete</source>
        <translation>Uses Permission to Enter an Extra Freight Value</translation>
    </message>
    <message>
        <source>Utiliza Pistola Serial para Tipificação de Carcaças</source>
        <translation>Uses a Serial Gun for Carcass Typing</translation>
    </message>
    <message>
        <source>Utiliza Rastreabilidade na Pesagem de Carcaça</source>
        <translation>Uses Traceability in the Carcass Weighing</translation>
    </message>
    <message>
        <source>Utiliza Tolerância para Idade Diferente de D.I.A</source>
        <translation>Uses Tolerance for an Age Other than the D.I.A</translation>
    </message>
    <message>
        <source>Utiliza aprovação de Ordens de Compra</source>
        <translation>Uses Purchase Order approval</translation>
    </message>
    <message>
        <source>Utiliza dias de validade da OC</source>
        <translation>Uses PO validity days</translation>
    </message>
    <message>
        <source>Utilizar Controle Desclassificação por Banda</source>
        <translation>Use Disqualification Control by Side</translation>
    </message>
    <message>
        <source>Utilizar Controle de Rebaixamento Automático da Procedência</source>
        <translation>Use Automatic Origin Downgrade Control</translation>
    </message>
    <message>
        <source>Validar Destinos Permitidos na Câmara</source>
        <translation>Check Destinations Allowed in the Chamber</translation>
    </message>
    <message>
        <source>Validar Espécies Negociadas no Encerramento</source>
        <translation>Check Negotiated Species at Closing</translation>
    </message>
    <message>
        <source>Variação por Grupo Espécie</source>
        <translation>Variation by Species Group</translation>
    </message>
    <message>
        <source>Verificar consistência de Dados</source>
        <translation>Check Data Consistency</translation>
    </message>
    <message>
        <source>Versão 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Versão 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Índice Máximo</source>
        <translation>Maximum Index</translation>
    </message>
    <message>
        <source>Índice Mínimo</source>
        <translation>Minimum Index</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Months</translation>
    </message>
</context>
<context>
    <name>TCF_AlteraEscalaAbate</name>
    <message>
        <source>Altera Escala de Abate</source>
        <translation>Change Slaughter Schedule</translation>
    </message>
    <message>
        <source>Data do Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Adianta Ordem de Abate do Lote Selecinado</source>
        <translation>Moves the selected lot earlier in the slaughter order</translation>
    </message>
    <message>
        <source>Retarda a Sequência de Abate do Lote Selecionado</source>
        <translation>Moves the selected lot later in the slaughter order</translation>
    </message>
    <message>
        <source>Bois</source>
        <translation>Steers</translation>
    </message>
    <message>
        <source>Vacas</source>
        <translation>Cows</translation>
    </message>
    <message>
        <source>Total de Gado</source>
        <translation>Total Cattle</translation>
    </message>
    <message>
        <source>Total Previsto</source>
        <translation>Expected Total</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAlteraEscalaAbate</name>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O. Compra</source>
        <translation>P. Order</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Qtd. Prevista</source>
        <translation>Expected Qty</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>O Lote não pode ser excluído.
Verifique na Escala do Abate a Alocação de Currais</source>
        <translation>The lot cannot be deleted.
Check the pen allocation in the slaughter schedule</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Ocorrência não cadastrada!</source>
        <translation>Occurrence not registered!</translation>
    </message>
    <message>
        <source>Ocorrência não permitida! Informe apenas ocorrências do tipo Débito</source>
        <translation>Occurrence not allowed! Enter debit occurrences only</translation>
    </message>
    <message>
        <source>Detalhe dos Parâmetros</source>
        <translation>Parameters Detail</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>U_GlobalParametros</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>Category not registered!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>Attention! This category is deactivated!</translation>
    </message>
</context>
<context>
    <name>U_EtiquetaZPLD7</name>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>Resolução da impressora (%1) da estação %2 não prevista: informe 1 (203 dpi), 2 (300 dpi) ou 3 (600 dpi). Por favor verifique.</source>
        <translation>Printer resolution (%1) of station %2 is not supported: enter 1 (203 dpi), 2 (300 dpi) or 3 (600 dpi). Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 field of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of Label Layout (%2) is not provided by the Printing Routine</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer!</translation>
    </message>
</context>
<context>
    <name>U_PortaImpressao7</name>
    <message>
        <source>Erro de entrada/saída em %1: %2</source>
        <translation>Input/output error on %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_Impressora</name>
    <message>
        <source>Configurações de Impressão</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TF_ImpressoraCouro</name>
    <message>
        <source>Configurações de Impressão</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source> Etiqueta Identificação</source>
        <translation> Identification Label</translation>
    </message>
    <message>
        <source>Etiqueta Couro</source>
        <translation>Hide Label</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao7</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not selected!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoGRF7</name>
    <message>
        <source>Impressão Etiquetas GRF</source>
        <translation>GRF Label Printing</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TCF_GeraPesagemCarcaca</name>
    <message>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Generate Carcass Weighings</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Executa</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraAdiantamento</name>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o adiantamento</source>
        <translation>Print the advance</translation>
    </message>
    <message>
        <source>Deduzir do Acerto Final</source>
        <translation>Deduct from the Final Settlement</translation>
    </message>
    <message>
        <source>Pesquisa Empenho</source>
        <translation>Search Commitment</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Pesquisa Empresa</source>
        <translation>Search Company</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Species</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Search Banks</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Payee Type</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Atualizar Conta no Cadastro do Fornecedor</source>
        <translation>Update Account in the Supplier&apos;s Record</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAdiantamento</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>Attention! The Payee&apos;s Account is Inactive in the Supplier Registry! It cannot be used, please check.</translation>
    </message>
    <message>
        <source>Atenção! Nome do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s name not entered!</translation>
    </message>
    <message>
        <source>Atenção! Banco do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s bank not entered!</translation>
    </message>
    <message>
        <source>Atenção! Agência do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s branch not entered!</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s account not entered!</translation>
    </message>
    <message>
        <source>Atenção! O Pecuarista não possui cadastro de Fornecedor: a conta não pode ser atualizada nele. Desmarque &quot;Atualizar Conta no Cadastro do Fornecedor&quot; ou cadastre o Fornecedor.</source>
        <translation>Attention! The Producer has no Supplier record: the account cannot be updated in it. Untick &quot;Update Account in the Supplier&apos;s Record&quot; or register the Supplier.</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>This Bank does not exist!</translation>
    </message>
    <message>
        <source>Adiantamento Ordem Compra Matéria-Prima</source>
        <translation>Raw Material Purchase Order Advance</translation>
    </message>
    <message>
        <source>Adiantamento da Ordem de Compra:</source>
        <translation>Advance of the Purchase Order:</translation>
    </message>
    <message>
        <source>Assessor Pecuário:</source>
        <translation>Livestock Advisor:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Producer:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Data Pagamentoto:</source>
        <translation>Payment Date:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Local Company:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Espécie Título:</source>
        <translation>Title Species:</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Ledger Account:</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Dígito:</source>
        <translation>Digit:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraContaFavorecido</name>
    <message>
        <source>Contas Bancárias do Favorecido</source>
        <translation>Payee&apos;s Bank Accounts</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not selected!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>You must select at least one package with files!</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoGRF7_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>You must select at least one file!</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FAILURE: Access Denied. File %1</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Pesquisa Espécie Gado</source>
        <translation>Search Cattle Species</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Quantidade Cabeças</source>
        <translation>Number of Heads</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>TF_GeraPesagemCarcaca</name>
    <message>
        <source>Valor ultrapassa a Quantidade de Cabeças existente no Lote!</source>
        <translation>The value exceeds the Number of Heads in the Lot!</translation>
    </message>
    <message>
        <source>É necessário informar os parâmetros!</source>
        <translation>The parameters must be entered!</translation>
    </message>
    <message>
        <source>Deseja Gerar Pesagens para o Lote selecionado?</source>
        <translation>Generate Weighings for the selected Lot?</translation>
    </message>
    <message>
        <source>Já existem Pesagens para o Lote selecionado, deseja substituí-las?</source>
        <translation>The selected Lot already has Weighings, replace them?</translation>
    </message>
    <message>
        <source>Processamento Concluído com Sucesso! </source>
        <translation>Processing Completed Successfully! </translation>
    </message>
    <message>
        <source>Deseja Desfazer o Processo? </source>
        <translation>Undo the Process? </translation>
    </message>
</context>
<context>
    <name>ClassificacaoNaoLocalizada</name>
    <message>
        <source>Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3</source>
        <translation>Attention! Weighing Class not found! Species: %1 Weight: %2 Company: %3</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Number of Dead Animals of the Lot</translation>
    </message>
    <message>
        <source>Mortos Viagem</source>
        <translation>Dead in Travel</translation>
    </message>
    <message>
        <source>Mortos Sequestro</source>
        <translation>Dead in Sequestration</translation>
    </message>
    <message>
        <source>Total Mortos</source>
        <translation>Total Dead</translation>
    </message>
    <message>
        <source>Quantidade Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No Destination is set for Animals Dead in Travel in the Cattle Purchase Parameters! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No Destination is set for Animals Dead in Sequestration in the Cattle Purchase Parameters! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in sequestration does not match the weighings of this Lot! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in Travel does not match the weighings of this Lot! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation>Operation not allowed! The number of Weighed animals(%1) exceeded the number Received(%2)!</translation>
    </message>
</context>
<context>
    <name>TF_ReclassificacaoPesagens</name>
    <message>
        <source>Reclassificação Pesagens</source>
        <translation>Weighing Reclassification</translation>
    </message>
    <message>
        <source>&amp;Confirmar Alterações</source>
        <translation>&amp;Confirm Changes</translation>
    </message>
    <message>
        <source>Confirmar Alterações</source>
        <translation>Confirm Changes</translation>
    </message>
    <message>
        <source>&amp;Encerrar Lote</source>
        <translation>&amp;Close Lot</translation>
    </message>
    <message>
        <source>Encerrar Lote</source>
        <translation>Close Lot</translation>
    </message>
    <message>
        <source>Pesagens</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <source>... Aguarde atualizando registros para precificação do lote</source>
        <translation>... Please wait, updating records for the lot's pricing</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Peso Banda A</source>
        <translation>Half A Weight</translation>
    </message>
    <message>
        <source>Peso Banda B</source>
        <translation>Half B Weight</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Classificação Pesagem</source>
        <translation>Weighing Class</translation>
    </message>
    <message>
        <source>Espécie é um campo obrigatório. Por favor, verifique!</source>
        <translation>Species is a required field. Please check!</translation>
    </message>
    <message>
        <source>Tipificação é um campo obrigatório. Por favor, verifique!</source>
        <translation>Typification is a required field. Please check!</translation>
    </message>
    <message>
        <source>Qualidade é um campo obrigatório. Por favor, verifique!</source>
        <translation>Quality is a required field. Please check!</translation>
    </message>
    <message>
        <source>Tipificação é campo obrigatório. Por favor, verifique!</source>
        <translation>Typification is required. Please check!</translation>
    </message>
    <message>
        <source>Classificação da Pesagem é um campo obrigatório. Por favor, verifique!</source>
        <translation>Weighing Class is a required field. Please check!</translation>
    </message>
    <message>
        <source>As alterações realizadas não serão salvas. Deseja realmente sair?</source>
        <translation>The changes made will not be saved. Leave anyway?</translation>
    </message>
    <message>
        <source>Carcaças Abatidas atualizadas com Sucesso!</source>
        <translation>Slaughtered Carcasses updated Successfully!</translation>
    </message>
    <message>
        <source>Deseja Encerrar o Lote?</source>
        <translation>Close the Lot?</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já foi encerrado.</source>
        <translation>Attention!
This Lot has already been closed.</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Search Banks</translation>
    </message>
    <message>
        <source> Favorecido </source>
        <translation> Payee </translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Payee Type</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>Attention! The Payee&apos;s Account is Inactive in the Supplier Registry! It cannot be used, please check.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>This Bank does not exist!</translation>
    </message>
</context>
<context>
    <name>report::DotMatrixSetup</name>
    <message>
        <source>Configurar impressão</source>
        <translation>Print setup</translation>
    </message>
    <message>
        <source>Visualizar na tela</source>
        <translation>Preview on screen</translation>
    </message>
    <message>
        <source>Todas as páginas</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>Página atual</source>
        <translation>Current page</translation>
    </message>
    <message>
        <source>Páginas de</source>
        <translation>Pages from</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ímpares</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Agrupar cópias</source>
        <translation>Collate copies</translation>
    </message>
    <message>
        <source>Ordem inversa</source>
        <translation>Reverse order</translation>
    </message>
    <message>
        <source>Impressora:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Imprimir:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Páginas:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>report::DotMatrixPreview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salvar como texto</source>
        <translation>Save as text</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>TListasParametros</name>
    <message>
        <source> Não Cadastrada! Por Favor Verifique</source>
        <translation> Not registered! Please check</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Altera Item da Ordem de Compra</source>
        <translation>Changes the purchase order item</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This user is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>CFOP Dentro Estado</source>
        <translation>CFOP within the state</translation>
    </message>
    <message>
        <source>CFOP Dentro do Estado</source>
        <translation>CFOP within the state</translation>
    </message>
    <message>
        <source>CFOP Fora Estado</source>
        <translation>CFOP outside the state</translation>
    </message>
    <message>
        <source>CFOP Fora do Estado</source>
        <translation>CFOP outside the state</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Entry category</translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Devolução - NF Entrada. </source>
        <translation>Category already set for return - entry invoice. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Prazo. </source>
        <translation>Category already set for entry billing - on credit. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Vista. </source>
        <translation>Category already set for entry billing - cash. </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Código Espécie</source>
        <translation>Species code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Espécie</source>
        <translation>Species description</translation>
    </message>
    <message>
        <source>Deseja excluir a permissão do usuário?</source>
        <translation>Remove the user's permission?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Espécie Origem</source>
        <translation>Source species</translation>
    </message>
    <message>
        <source>Esta Categoria Entrada ja está parametrizada!</source>
        <translation>This entry category is already set!</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Item da Ordem de Compra</source>
        <translation>Deletes the purchase order item</translation>
    </message>
    <message>
        <source>Exclui Produto</source>
        <translation>Deletes the product</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Deletes the user</translation>
    </message>
    <message>
        <source>Exclui Usuário CCE</source>
        <translation>Deletes the CCE user</translation>
    </message>
    <message>
        <source>Exclui Vencimento</source>
        <translation>Deletes the due date</translation>
    </message>
    <message>
        <source>Gerar Financeiro</source>
        <translation>Create payable</translation>
    </message>
    <message>
        <source>Grupo Espécie</source>
        <translation>Species group</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Item na Ordem de Compra</source>
        <translation>Adds an item to the purchase order</translation>
    </message>
    <message>
        <source>Inclui Produto</source>
        <translation>Adds a product</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Adds a user</translation>
    </message>
    <message>
        <source>Inclui Usuário CCE</source>
        <translation>Adds a CCE user</translation>
    </message>
    <message>
        <source>Inclui Vencimento</source>
        <translation>Adds a due date</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production line</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>On the Billing tab - Nature of operation / Category - Return - Category group - Entry invoice. </translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. </source>
        <translation>On the Billing tab - Nature of operation / Category - Entry billing - Category group - Cash. </translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. </source>
        <translation>On the Billing tab - Nature of operation / Category - Entry billing - Category group - On credit field. </translation>
    </message>
    <message>
        <source>Pesar Recebimento</source>
        <translation>Weigh at receiving</translation>
    </message>
    <message>
        <source>Por Animal Abatido</source>
        <translation>Per animal slaughtered</translation>
    </message>
    <message>
        <source>Por Valor do Animal Abatido</source>
        <translation>On the slaughtered animal's value</translation>
    </message>
    <message>
        <source>Somente é permitido um parametro para cada Espécie de Gado!</source>
        <translation>Only one setting is allowed per cattle species!</translation>
    </message>
    <message>
        <source>Tara Pesagem Carcaça</source>
        <translation>Carcass weighing tare</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Usuários Autorizados</source>
        <translation>Authorised users</translation>
    </message>
    <message>
        <source>Valor Cabeça R$</source>
        <translation>Value per head R$</translation>
    </message>
    <message>
        <source>Valor Índice</source>
        <translation>Index value</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <source>Prioridade Solicitação Monitoramento</source>
        <translation>Monitoring Request Priority</translation>
    </message>
    <message>
        <source>&amp;Solicitar</source>
        <translation>&amp;Request</translation>
    </message>
    <message>
        <source>Solicitar</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Prioridade da Consulta</source>
        <translation>Request Priority</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>TF_Acerto</name>
    <message>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
</context>
<context>
    <name>TF_AcertoDetalhe</name>
    <message>
        <source>Detalhe Acerto</source>
        <translation>Settlement Detail</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>Origin ICMS</translation>
    </message>
    <message>
        <source>NFP</source>
        <translation>NFP</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>CSLL</source>
        <translation>CSLL</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Demonstrativo de ICMS</source>
        <translation>ICMS Statement</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Inclui Forma Pagamento</source>
        <translation>Adds a Payment Form</translation>
    </message>
    <message>
        <source>Altera Forma Pagamento</source>
        <translation>Changes the Payment Form</translation>
    </message>
    <message>
        <source>Exclui Forma Pagamento</source>
        <translation>Deletes the Payment Form</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible to the Finance Module! It must be set up in the Chart of Accounts! </translation>
    </message>
</context>
<context>
    <name>TCF_DetalheAcertoFormaPagamento</name>
    <message>
        <source>Itens do Acerto Forma de Pagamento</source>
        <translation>Settlement Payment Form Items</translation>
    </message>
    <message>
        <source>Pesquisa Forma Pagamento</source>
        <translation>Search Payment Form</translation>
    </message>
    <message>
        <source>Pesquisa Empenho</source>
        <translation>Search Commitment</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Kind</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TF_AcertoDetalheItem</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment Disabled!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
    <message>
        <source>Ordem Compra Inserir Tabela Desconto</source>
        <translation>Purchase Order Insert Discount Table</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Pesquisa Acessores</source>
        <translation>Search Advisors</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt; </source>
        <translation>&lt; All &gt; </translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>The Cattle Species must be entered!</translation>
    </message>
    <message>
        <source>Não existem registros a serem gerado(s).</source>
        <translation>There are no records to be generated.</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>There are </translation>
    </message>
    <message>
        <source> registro(s) a ser(em) gerados. Deseja continuar?</source>
        <translation> record(s) to be generated. Continue?</translation>
    </message>
</context>
<context>
    <name>TF_TabelaDescontoDetalhe</name>
    <message>
        <source>Tabela Desconto Detalhe</source>
        <translation>Discount Table Detail</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Discount</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>The Cattle Species must be entered!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Budget Item</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>This ledger account may be unregistered, inactive or not visible to the financial module! Check the Ledger Account register!</translation>
    </message>
    <message>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>This budget item may be unregistered or not allowed for the user, inactive or not financial! Check the budget item register!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>This cost object may be unregistered or not allowed for the user, inactive or not part of this ledger account! Check the Ledger Account register!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>This cost object may be unregistered or not allowed for the user, inactive or not part of this budget item! Check the budget item register!</translation>
    </message>
    <message>
        <source>Cadastre um empenho válido!</source>
        <translation>Enter a valid budget item!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
        <translation>Operation not allowed! User &quot;%1&quot; has no permission on the payable occurrence &quot;%2&quot;. Please check!</translation>
    </message>
    <message>
        <source>A distribuição financeira do título soma mais que o valor da parcela %1 e a última linha ficaria negativa. Ajuste a distribuição antes de gerar as parcelas.</source>
        <translation>The title&apos;s financial distribution adds up to more than the value of installment %1 and its last line would be negative. Adjust the distribution before generating the installments.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o arquivo %1.</source>
        <translation>No program opened the file %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>The temporary folder could not be created: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 tem mais de %2 MB e não pode ser anexado.</source>
        <translation>The file %1 is larger than %2 MB and cannot be attached.</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Occurrence Details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generate Payable Installments</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Valor Total Parcela</source>
        <translation>Installments Total</translation>
    </message>
    <message>
        <source>Valor Contrato</source>
        <translation>Contract Value</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fixed Date</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Fixed Day</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Day Projection</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Keep  Origin</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Installment Value</translation>
    </message>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Type the number of installments!</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>Confirm creating the installments?</translation>
    </message>
    <message>
        <source>Digite o dia fixo do vencimento, de 1 a 31 !</source>
        <translation>Type the fixed due day, from 1 to 31!</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>The Local Company must be given!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>The Issue date must be given!  </translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>Operation not allowed! A payable title with this same number, supplier, species and company already exists!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>Installments generated successfully!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Purchase Invoice Due Dates</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Change the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Print the check report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRomaneioAbate</name>
    <message>
        <source>Romaneio Abate</source>
        <translation>Slaughter romaneio</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase order</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Livestock advisor</translation>
    </message>
    <message>
        <source>NF Produtor</source>
        <translation>Producer invoice</translation>
    </message>
    <message>
        <source>GTA</source>
        <translation>GTA</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Resumo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>Frigorífico</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Peso Carcaça</source>
        <translation>Carcass weight</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Peso Balança</source>
        <translation>Scale weight</translation>
    </message>
    <message>
        <source>Peso Liquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Média Peso Liquido</source>
        <translation>Average net weight</translation>
    </message>
    <message>
        <source>Rendimento/Quebra</source>
        <translation>Yield/Loss</translation>
    </message>
    <message>
        <source>Ocorrências Abate</source>
        <translation>Slaughter occurrences</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Desconto (Kg)</source>
        <translation>Discount (Kg)</translation>
    </message>
    <message>
        <source>Resumo do Abate</source>
        <translation>Slaughter summary</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negotiation</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Ocorrências (Kg)</source>
        <translation>Occurrences (Kg)</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Valor (Kg)</source>
        <translation>Value (Kg)</translation>
    </message>
    <message>
        <source>Total Bruto</source>
        <translation>Gross total</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net value</translation>
    </message>
    <message>
        <source>Valor (</source>
        <translation>Value (</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Payable Title Attachments</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRelAdiantamento</name>
    <message>
        <source>@/Cab</source>
        <translation>@/Head</translation>
    </message>
    <message>
        <source>Abate:</source>
        <translation>Slaughter:</translation>
    </message>
    <message>
        <source>Arrobas</source>
        <translation>Arrobas</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation>Broker:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Faixa</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Lotes:</source>
        <translation>Lots:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source> na relação de e-mails</source>
        <translation> in the list of e-mails</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Deseja enviar o acerto para o email do Pecuarista?</source>
        <translation>Send the settlement to the rancher's e-mail?</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Enviar o Romaneio do Abate por e-mail</source>
        <translation>Send the Slaughter Packing List by e-mail</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error creating the notification. Error: </translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Fundepec</source>
        <translation>Fundepec</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Imprimir Contas Bancárias do Pecuarista no Cabeçalho</source>
        <translation>Print the Rancher's Bank Accounts in the Header</translation>
    </message>
    <message>
        <source>Imprimir Graxaria</source>
        <translation>Print Rendering Plant</translation>
    </message>
    <message>
        <source>Informe o Valor do Adiantamento</source>
        <translation>Enter the Advance Amount</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Média @</source>
        <translation>Average @</translation>
    </message>
    <message>
        <source>Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado</source>
        <translation>No e-mail is registered for the rancher! Check the e-mail configured</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária.</source>
        <translation>The temporary folder could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>O layout de acerto "%1" dos parâmetros de compra não é "A", "B" nem "C": nada foi impresso.</source>
        <translation>The settlement layout "%1" of the purchase parameters is not "A", "B" or "C": nothing was printed.</translation>
    </message>
    <message>
        <source>Relatório de Acerto</source>
        <translation>Settlement Report</translation>
    </message>
    <message>
        <source>Total Bruto</source>
        <translation>Gross Total</translation>
    </message>
    <message>
        <source>Total Líquido</source>
        <translation>Net Total</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>Valor do Adiantamento</source>
        <translation>Advance Amount</translation>
    </message>
    <message>
        <source>Vencimentos:</source>
        <translation>Due dates:</translation>
    </message>
    <message>
        <source>cadastrados.</source>
        <translation>registered.</translation>
    </message>
    <message>
        <source>nos Dados Gerais da Entidade ou então e-mail do tipo </source>
        <translation>in the Entity's General Data or an e-mail of type </translation>
    </message>
    <message>
        <source>Pesagem de Fetos</source>
        <translation>Fetus Weighings</translation>
    </message>
    <message>
        <source>Seq. Abate</source>
        <translation>Slaughter Seq.</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>CSLL</source>
        <translation>CSLL</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>GTA</source>
        <translation>GTA</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Loyalty Bonus</translation>
    </message>
    <message>
        <source>Bônus UE</source>
        <translation>EU Bonus</translation>
    </message>
    <message>
        <source>Bônus Qualidade</source>
        <translation>Quality Bonus</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Contas Bancárias:</source>
        <translation>Bank Accounts:</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Notas Produtor:</source>
        <translation>Producer Invoices:</translation>
    </message>
    <message>
        <source>Total Notas Produtor:</source>
        <translation>Producer Invoices Total:</translation>
    </message>
    <message>
        <source>Diferença:</source>
        <translation>Difference:</translation>
    </message>
    <message>
        <source>É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -&gt; Parâmetros Internet -&gt;  E-Mail Setor Compras)</source>
        <translation>The Purchasing department&apos;s e-mail must be set up. (Company Register -&gt; Internet Parameters -&gt;  Purchasing E-Mail)</translation>
    </message>
</context>
<context>
    <name>TCF_RFaturamentoEntradaReciboRelatorio</name>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>I DECLARE, for all legal purposes, to have received from the firm</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>State Reg.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Amount Received</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>the net amount of R$</translation>
    </message>
    <message>
        <source>adiantamento para compras futuras</source>
        <translation>advance for future purchases</translation>
    </message>
    <message>
        <source>referente ao pagamento de:</source>
        <translation>as payment of:</translation>
    </message>
    <message>
        <source>relativo ao negócio de compra de gado de</source>
        <translation>for the cattle purchase from</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber.</source>
        <translation>In witness whereof I sign this receipt, giving full, general and irrevocable discharge, with nothing further to receive.</translation>
    </message>
</context>
<context>
    <name>TF_RAdiantamentoRecibo</name>
    <message>
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>I.E. Nº</source>
        <translation>S.R. No.</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms</name>
    <message>
        <source>Grupo Icms</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Atenção já existe Grupo de ICMS com o código %1 ! Por favor verifique</source>
        <translation>Warning: an ICMS Group with code %1 already exists! Please check</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Grupo Icms Detalhe</source>
        <translation>ICMS Group Detail</translation>
    </message>
    <message>
        <source>Grupo Icms</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Order Category</translation>
    </message>
    <message>
        <source>Nat. Operação</source>
        <translation>Op. Nature</translation>
    </message>
    <message>
        <source>Situação Trib.</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! </source>
        <translation>The exempt ICMS discount rate must be given on the General tab! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Crédito Presumido, é necessário informar os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! </source>
        <translation>When &quot;Generate Payable Title&quot; is ticked on the Presumed Credit tab, the fields Retention Rate, Local Company, Species, Supplier and Ledger Account must be given! </translation>
    </message>
    <message>
        <source>Para o Tipo Documento DAE o Código do DAE deve ser Informado! </source>
        <translation>For the DAE document type the DAE code must be given! </translation>
    </message>
    <message>
        <source>É necessário informar o Objeto de Custo na Aba Crédito Presumido! </source>
        <translation>The cost object must be given on the Presumed Credit tab! </translation>
    </message>
    <message>
        <source>Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Presumed credit cost object not allowed for this ledger account! Check the apportionment table! </translation>
    </message>
    <message>
        <source>Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Presumed credit ledger account invalid, not of the company or not visible to the Financial module! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Na aba Substituição Tributária Antecipada, se o campo &quot;ICMS Interno do Destino&quot; estiver preenchido, o campo &quot;ICMS Sobre Operação&quot; também deverá conter valor ! </source>
        <translation>On the Anticipated Tax Substitution tab, when &quot;Destination Internal ICMS&quot; is filled, &quot;ICMS on Operation&quot; must have a value too ! </translation>
    </message>
    <message>
        <source>Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem ser preenchidos com valor entre 1 e 100! </source>
        <translation>The fields Destination Internal ICMS and ICMS on Operation of the Anticipated Tax Substitution tab , must hold a value between 1 and 100! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Substituição Tributária Antecipada, é necessário informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! </source>
        <translation>When &quot;Generate Payable Title&quot; is ticked on the Anticipated Tax Substitution tab, the fields Destination Internal ICMS and ICMS on Operation must be given! </translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna destino deve ser entre 0 e 100!</source>
        <translation>The destination internal rate must be between 0 and 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna redução destino deve ser entre 0 e 100!</source>
        <translation>The destination reduced internal rate must be between 0 and 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!</source>
        <translation>The poverty fund rate must be between 0 and 100!</translation>
    </message>
    <message>
        <source>O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!</source>
        <translation>The destination internal rate must be greater than the rate!</translation>
    </message>
    <message>
        <source>Informar o Alíquota referente a Aba Simples Nacional ! </source>
        <translation>Give the rate of the Simples Nacional tab ! </translation>
    </message>
    <message>
        <source>Informar o Redução referente a Aba Simples Nacional ! </source>
        <translation>Give the reduction of the Simples Nacional tab ! </translation>
    </message>
    <message>
        <source>Informar o Observação referente a Aba Simples Nacional ! </source>
        <translation>Give the remark of the Simples Nacional tab ! </translation>
    </message>
    <message>
        <source>Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>Give the presumed credit retention of the Simples Nacional tab ! </translation>
    </message>
    <message>
        <source>Informar o Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>Give the presumed credit of the Simples Nacional tab ! </translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Valor ad rem ICMS&quot; deve ser informado.</source>
        <translation>Warning! The field &quot;Ad rem ICMS value&quot; must be given.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Alíquota ad rem ICMS Retido anteriormente&quot; deve ser informado.</source>
        <translation>Warning! The field &quot;Ad rem rate of ICMS retained earlier&quot; must be given.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Aliquota&quot; deve ser informado.</source>
        <translation>Warning! The field &quot;Rate&quot; must be given.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;ICMS Interno do Destino&quot; do grupo &quot;Parâmetros Substituição Tributária&quot; da aba &quot;Geral&quot; deve ser informado.</source>
        <translation>Warning! The field &quot;Destination Internal ICMS&quot; of the group &quot;Tax Substitution Parameters&quot; on the &quot;General&quot; tab must be given.</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Grupo ICMS:</source>
        <translation>ICMS Group:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>S.Tribut.</source>
        <translation>Tax Sit.</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>A Receber</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Aggregated Taxes</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Zorve - Sistemas Corporativos</source>
        <translation>Zorve - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Selecione um registro!!!</source>
        <translation>Select one record!!!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item</name>
    <message>
        <source>Item Grupo Icms </source>
        <translation>ICMS Group Item </translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Order Category</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Inciso</source>
        <translation>Subsection</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Desconto Suframa</source>
        <translation>Suframa Discount</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Gera Comissão</source>
        <translation>Generates Commission</translation>
    </message>
    <message>
        <source>Gera Contas a Receber</source>
        <translation>Generates Receivables</translation>
    </message>
    <message>
        <source>Gera Saida do Estoque</source>
        <translation>Generates Stock Exit</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Aggregated Taxes</translation>
    </message>
    <message>
        <source>Pauta</source>
        <translation>List Price</translation>
    </message>
    <message>
        <source>Crédito Presumido (MS)</source>
        <translation>Presumed Credit (MS)</translation>
    </message>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Tax Benefit</translation>
    </message>
    <message>
        <source>Substituição Tributária Antecipada </source>
        <translation>Anticipated Tax Substitution </translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Simples Nacional</source>
        <translation>Simples Nacional</translation>
    </message>
    <message>
        <source>Consumidor Final</source>
        <translation>Final Consumer</translation>
    </message>
    <message>
        <source>Fundersul</source>
        <translation>Fundersul</translation>
    </message>
    <message>
        <source>DIEF</source>
        <translation>DIEF</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS</source>
        <translation>Do not use the list price for ICMS</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS ST</source>
        <translation>Do not use the list price for ICMS ST</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>ICMS Diferido</source>
        <translation>Deferred ICMS</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Regime RCMS - Decreto 49113</source>
        <translation>RCMS Regime - Decree 49113</translation>
    </message>
    <message>
        <source>Alíquota ad rem ICMS Retido anteriormente</source>
        <translation>Ad rem rate of ICMS retained earlier</translation>
    </message>
    <message>
        <source>Percentual Destino</source>
        <translation>Destination Percentage</translation>
    </message>
    <message>
        <source>Motivo Redução ad rem</source>
        <translation>Ad rem Reduction Reason</translation>
    </message>
    <message>
        <source>Transporte Coletivo de Passageiros</source>
        <translation>Public Passenger Transport</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Parâmetros Substituição Tributária</source>
        <translation>Tax Substitution Parameters</translation>
    </message>
    <message>
        <source>Margem Lucro</source>
        <translation>Profit Margin</translation>
    </message>
    <message>
        <source>Anulação Proporcional</source>
        <translation>Proportional Annulment</translation>
    </message>
    <message>
        <source>ICMS Interno do Destino</source>
        <translation>Destination Internal ICMS</translation>
    </message>
    <message>
        <source>Descontar Valor ICMS Isento </source>
        <translation>Deduct Exempt ICMS Value </translation>
    </message>
    <message>
        <source>Alíquota  de Desconto </source>
        <translation>Discount  Rate </translation>
    </message>
    <message>
        <source>Agregar IPI no ICMS Próprio</source>
        <translation>Add IPI to Own ICMS</translation>
    </message>
    <message>
        <source>Calcula ICMS ST Retido Anteriormente</source>
        <translation>Computes ICMS ST Retained Earlier</translation>
    </message>
    <message>
        <source>Possui exceção para a Base de Cálculo PIS / COFINS</source>
        <translation>Has a PIS / COFINS base exception</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base de Cálculo do PIS</source>
        <translation>Deducts ICMS from the PIS base</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base de Cálculo do Cofins</source>
        <translation>Deducts ICMS from the Cofins base</translation>
    </message>
    <message>
        <source>Deduz FECP da Base de Cálculo do PIS</source>
        <translation>Deducts FECP from the PIS base</translation>
    </message>
    <message>
        <source>Deduz FECP da Base de Cálculo do Cofins</source>
        <translation>Deducts FECP from the Cofins base</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Gerar Título Pagar</source>
        <translation>Generate Payable Title</translation>
    </message>
    <message>
        <source>Presumido</source>
        <translation>Presumed</translation>
    </message>
    <message>
        <source>IVA</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>ICMS Sobre Operação</source>
        <translation>ICMS on Operation</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>GNRE</source>
        <translation>GNRE</translation>
    </message>
    <message>
        <source>DAE</source>
        <translation>DAE</translation>
    </message>
    <message>
        <source>Código DAE</source>
        <translation>DAE Code</translation>
    </message>
    <message>
        <source>Alíquota Interna Destino</source>
        <translation>Destination Internal Rate</translation>
    </message>
    <message>
        <source>Alíquota Interna Redução Destino</source>
        <translation>Destination Reduced Internal Rate</translation>
    </message>
    <message>
        <source>Alíquota Fundo Pobreza</source>
        <translation>Poverty Fund Rate</translation>
    </message>
    <message>
        <source>por NCM</source>
        <translation>by NCM</translation>
    </message>
    <message>
        <source> Forma de Cálculo </source>
        <translation> Calculation </translation>
    </message>
    <message>
        <source>Consumidor Final Contribuinte do ICMS</source>
        <translation>Final Consumer ICMS Taxpayer</translation>
    </message>
    <message>
        <source>Não Calcular</source>
        <translation>Do Not Calculate</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Single Base (Outside)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Double Base (Inside)</translation>
    </message>
    <message>
        <source>Não Contribuinte do ICMS</source>
        <translation>ICMS Non-Taxpayer</translation>
    </message>
    <message>
        <source>       Possui exceção de regra para Clientes Simples Nacional    </source>
        <translation>       Has its own rule for Simples Nacional customers    </translation>
    </message>
    <message>
        <source>Crédito Presumido </source>
        <translation>Presumed Credit </translation>
    </message>
    <message>
        <source>Retenção</source>
        <translation>Retention</translation>
    </message>
    <message>
        <source>* Ao marcar essa opção, para Simples Nacional, será usada a configuração dessa aba</source>
        <translation>* With this option ticked, Simples Nacional uses the settings of this tab</translation>
    </message>
    <message>
        <source>** Os Parâmetros de Substituição Tributária deverão ser configurados com base na</source>
        <translation>** The Tax Substitution Parameters must be set up from the</translation>
    </message>
    <message>
        <source> Situação Tributária informada nesta aba</source>
        <translation> Tax Situation given on this tab</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Gerar Titulo Pagar</source>
        <translation>Generate Payable Title</translation>
    </message>
    <message>
        <source>Operação ICMS ST - Anexo II DIEF</source>
        <translation>ICMS ST Operation - DIEF Annex II</translation>
    </message>
    <message>
        <source>Com ICMS ST Destacado na Nota Fiscal</source>
        <translation>With ICMS ST shown on the Invoice</translation>
    </message>
    <message>
        <source>Sem ICMS ST Destacado na Nota Fiscal</source>
        <translation>Without ICMS ST shown on the Invoice</translation>
    </message>
    <message>
        <source>Rubro</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Situação Tributária do ICMS informada não encontrada!</source>
        <translation>ICMS tax situation not found!</translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária do ICMS</source>
        <translation>The ICMS tax situation must be given</translation>
    </message>
    <message>
        <source>Valor ad rem ICMS</source>
        <translation>Ad rem ICMS Value</translation>
    </message>
    <message>
        <source>Redução ad rem ICMS</source>
        <translation>Ad rem ICMS Reduction</translation>
    </message>
    <message>
        <source>Por Litro</source>
        <translation>Per Litre</translation>
    </message>
    <message>
        <source>Empresa não encontrada. Verifique!</source>
        <translation>Company not found. Check!</translation>
    </message>
    <message>
        <source>Espécie não encontrada, por favor, verifique!</source>
        <translation>Species not found, please check!</translation>
    </message>
    <message>
        <source>Fornecedor não encontrado. por favor, verifique!</source>
        <translation>Supplier not found. please check!</translation>
    </message>
    <message>
        <source>Conta Contábil não encontrada, por favor, verifique</source>
        <translation>Ledger account not found, please check</translation>
    </message>
    <message>
        <source>Objeto Custo não encontrado, por favor, verifique!</source>
        <translation>Cost object not found, please check!</translation>
    </message>
    <message>
        <source>A Porcentagem da Aliquota não pode ser negativa. Verifique!</source>
        <translation>The rate percentage cannot be negative. Check!</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>Account deactivated!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>Account not allowed for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!!</source>
        <translation>Cost object is not active!!</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alíquota (%)</source>
        <translation>Rate (%)</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Produtos que não incide sobre a Pauta</source>
        <translation>Products the list price does not apply to</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Benefício</source>
        <translation>Benefit</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Retention Rate</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>ICMS Cost Rate</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Fiscal Document Adjustment Code</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decree</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Benefício Fiscal</source>
        <translation>Add fiscal benefit</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Change item</translation>
    </message>
    <message>
        <source>Exclui Benefício Fiscal</source>
        <translation>Delete fiscal benefit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Por favor informe um produto!</source>
        <translation>Please enter a product!</translation>
    </message>
    <message>
        <source>O produto informado não pertence a este Grupo de Icms!</source>
        <translation>The product entered does not belong to this ICMS group!</translation>
    </message>
    <message>
        <source>O campo Benefício Fiscal deve ser informado!</source>
        <translation>The Fiscal Benefit field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Empresa deve ser informado!</source>
        <translation>The Company field must be filled in!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota deve ser maior que 0(zero)!</source>
        <translation>The Rate must be greater than 0 (zero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota não por ser maior que 100%!</source>
        <translation>The Rate cannot be greater than 100%!</translation>
    </message>
    <message>
        <source>O campo Decreto deve ser informado!</source>
        <translation>The Decree field must be filled in!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!</source>
        <translation>The ICMS Cost Rate must be greater than 0 (zero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS não por ser maior que 100%!</source>
        <translation>The ICMS Cost Rate cannot be greater than 100%!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção deve ser maior que zero(0)!</source>
        <translation>The Retention Rate must be greater than zero (0)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção não por ser maior que 100%!</source>
        <translation>The Retention Rate cannot be greater than 100%!</translation>
    </message>
    <message>
        <source>O campo Empresa Local deve ser informado!</source>
        <translation>The Local Company field must be filled in!</translation>
    </message>
    <message>
        <source>Empresa Local não cadastrada.</source>
        <translation>Local company not registered.</translation>
    </message>
    <message>
        <source>O campo Espécie deve ser informado!</source>
        <translation>The Species field must be filled in!</translation>
    </message>
    <message>
        <source>Espécie não cadastrada.</source>
        <translation>Species not registered.</translation>
    </message>
    <message>
        <source>O campo Fornecedor deve ser informado!</source>
        <translation>The Supplier field must be filled in!</translation>
    </message>
    <message>
        <source>Fornecedor não cadastrado.</source>
        <translation>Supplier not registered.</translation>
    </message>
    <message>
        <source>O campo Conta Contábil deve ser informado!</source>
        <translation>The Ledger Account field must be filled in!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado!</source>
        <translation>Cost object not registered!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!</source>
        <translation>Cost object is not active!</translation>
    </message>
    <message>
        <source>O campo Observação da Apuração e EFD deve ser informado!</source>
        <translation>The Assessment and EFD Remark field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!</source>
        <translation>The Assessment and EFD Fiscal Document Adjustment Code must be filled in!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!</source>
        <translation>The Assessment and EFD ICMS Assessment Adjustment Code must be filled in!</translation>
    </message>
    <message>
        <source>O campo Histórico da Apuração e EFD deve ser informado!</source>
        <translation>The Assessment and EFD History field must be filled in!</translation>
    </message>
    <message>
        <source>Benefício Fiscal não cadastrado.</source>
        <translation>Fiscal benefit not registered.</translation>
    </message>
    <message>
        <source>Histórico não cadastrado.</source>
        <translation>History not registered.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado para Empresa &quot;%3&quot; e UF &quot;%4&quot;.</source>
        <translation>Attention! ICMS group &quot;%1&quot; already has the fiscal benefit &quot;%2&quot; for company &quot;%3&quot; and state &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado.</source>
        <translation>Attention! ICMS group &quot;%1&quot; already has the fiscal benefit &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe_Copiar</name>
    <message>
        <source>Copiar Item Grupo ICMS</source>
        <translation>Copy ICMS Group Item</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Order Category</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Nature of Operation</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Item Grupo ICMS já existe! Por favor, verifique!</source>
        <translation>The ICMS group item already exists! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_Imposto</name>
    <message>
        <source>Detalhes Impostos Agregados</source>
        <translation>Aggregated Tax Details</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Fórmula Venda</source>
        <translation>Sales Formula</translation>
    </message>
    <message>
        <source>Fórmula Devolução</source>
        <translation>Return Formula</translation>
    </message>
</context>
<context>
    <name>TF_GrupoIcmsItemProdutoPauta</name>
    <message>
        <source>Detalhes Produtos que não incide sobre a Pauta</source>
        <translation>Details of Products the List Price Does Not Apply To</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_BeneficioFiscal</name>
    <message>
        <source>Detalhes Benefício Fiscal</source>
        <translation>Fiscal Benefit Details</translation>
    </message>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Fiscal Benefit</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decree</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>ICMS Cost Rate</translation>
    </message>
    <message>
        <source>%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)</source>
        <translation>%   (Used to compute the ICMS Cost Value for the DRV)</translation>
    </message>
    <message>
        <source>Fórmula para Cálculo</source>
        <translation>Calculation Formula</translation>
    </message>
    <message>
        <source>Possui Resolução SEFAZ nº 33</source>
        <translation>Has SEFAZ Resolution no. 33</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Gera Título Pagar Retenção</source>
        <translation>Create Retention Payable</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Retention Rate</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Apuração e EFD</source>
        <translation>Assessment and EFD</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Fiscal Document Adjustment Code</translation>
    </message>
    <message>
        <source>Código Ajuste Apuração ICMS</source>
        <translation>ICMS Assessment Adjustment Code</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Campos de Substituição (F3)</source>
        <translation>Substitution Fields (F3)</translation>
    </message>
    <message>
        <source>Incluir Observações Anteriores</source>
        <translation>Insert Previous Remarks</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Empresa não cadastrada.</source>
        <translation>Company not registered.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado para Empresa &quot;%3&quot; e UF &quot;%4&quot;.</source>
        <translation>Attention! ICMS group &quot;%1&quot; already has the fiscal benefit &quot;%2&quot; for company &quot;%3&quot; and state &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Empresa Local não cadastrada.</source>
        <translation>Local company not registered.</translation>
    </message>
    <message>
        <source>Espécie não cadastrada.</source>
        <translation>Species not registered.</translation>
    </message>
    <message>
        <source>Fornecedor não cadastrado.</source>
        <translation>Supplier not registered.</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>Account deactivated!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>Account not allowed for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado!</source>
        <translation>Cost object not registered!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!</source>
        <translation>Cost object is not active!</translation>
    </message>
    <message>
        <source>Histórico não cadastrado.</source>
        <translation>History not registered.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais</name>
    <message>
        <source>Detalhes Benefício Fiscal Observações Anteriores</source>
        <translation>Fiscal Benefit Details Previous Remarks</translation>
    </message>
    <message>
        <source>&amp;Retornar Observação para o Valor Selecionado</source>
        <translation>&amp;Return the Selected Remark</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Observação EFD</source>
        <translation>EFD Remark</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>  Recibo</source>
        <translation>  Receipt</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <source>A Importância de :</source>
        <translation>The Amount of :</translation>
    </message>
    <message>
        <source>ACRÉSCIMOS..........</source>
        <translation>ADDITIONS...........</translation>
    </message>
    <message>
        <source>AGENCIA</source>
        <translation>BRANCH</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Através das formas de Pagamento:</source>
        <translation>Through the payment forms:</translation>
    </message>
    <message>
        <source>Através das formas de pagamento:</source>
        <translation>Through the payment forms:</translation>
    </message>
    <message>
        <source>BANCO</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>C/ CORRENTE</source>
        <translation>CHECKING ACC.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da empresa </source>
        <translation>I DECLARE, for all legal purposes, to have received from the company </translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>I DECLARE, for all legal purposes, to have received from the firm</translation>
    </message>
    <message>
        <source>DESCONTOS...........</source>
        <translation>DISCOUNTS...........</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Data de Emissão:</source>
        <translation>Issue Date:</translation>
    </message>
    <message>
        <source>Emissão(ões):</source>
        <translation>Issue(s):</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>FONE:</source>
        <translation>PHONE:</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>Informe a data</source>
        <translation>Enter the date</translation>
    </message>
    <message>
        <source>Informe uma data válida !</source>
        <translation>Enter a valid date!</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>State Reg.</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>LÍQUIDO...................</source>
        <translation>NET.......................</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo. </source>
        <translation>Being true, I sign this receipt. </translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
        <translation>Being true, I sign this receipt, giving full, general and irrevocable discharge, having nothing further to receive. </translation>
    </message>
    <message>
        <source>R E C I B O</source>
        <translation>R E C E I P T</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Referente a:</source>
        <translation>Regarding:</translation>
    </message>
    <message>
        <source>Título(s):</source>
        <translation>Title(s):</translation>
    </message>
    <message>
        <source>VALOR .....................</source>
        <translation>AMOUNT ....................</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Amount Received</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Due Date(s):</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>the net amount of R$</translation>
    </message>
    <message>
        <source>referente ao pagamento do(s):</source>
        <translation>regarding the payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento final do(s):</source>
        <translation>regarding the final payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento parcial do(s):</source>
        <translation>regarding the partial payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento total do(s):</source>
        <translation>regarding the full payment of:</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Payable Title Invoice Attachments</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Payment Modality</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Update Supplier</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>Banco Pagador</source>
        <translation>Paying Bank</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typed Line</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Note</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Person Type</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Clearing Chamber</translation>
    </message>
    <message>
        <source>Tipo PIX</source>
        <translation>PIX Type</translation>
    </message>
    <message>
        <source>Chave PIX</source>
        <translation>PIX Key</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <source>Safra</source>
        <translation>Safra</translation>
    </message>
    <message>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <source>Sicoob</source>
        <translation>Sicoob</translation>
    </message>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>Bank not found! Please check!</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Taxes WITHOUT bar code - </translation>
    </message>
    <message>
        <source>.:: Opção Não Disponível ::.</source>
        <translation>.:: Option Not Available ::.</translation>
    </message>
    <message>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Attention: PIX is allowed only for the entry form &quot;Transferências via PIX&quot;</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for the entry form &quot;Transferências via PIX&quot; the field &quot;PIX Type&quot; is required! Please check</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for the entry form &quot;Transferências via PIX&quot; the field &quot;PIX KEY&quot; is required! Please check</translation>
    </message>
    <message>
        <source>Atenção !</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>The supplier must have an account at Banco Santander for this payment!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Bank Transfer Only ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.</source>
        <translation>Attention! The title has an electronic payment note and the chosen modality cannot send it.</translation>
    </message>
    <message>
        <source>Por Favor verificar.</source>
        <translation>Please check.</translation>
    </message>
    <message>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <source>Bradesco CNAB 240</source>
        <translation>Bradesco CNAB 240</translation>
    </message>
    <message>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <source>Citibank</source>
        <translation>Citibank</translation>
    </message>
    <message>
        <source>Crédito em Conta</source>
        <translation>Account Credit</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Settlement of Collection Slips</translation>
    </message>
    <message>
        <source>Tributos e Impostos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Ipva</source>
        <translation>Vehicle Tax</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Bills and Taxes with Bar Code</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Forma de Lançamento</source>
        <translation>Entry Form</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>CNPJ/CPF Pagador</source>
        <translation>Payer CNPJ/CPF</translation>
    </message>
    <message>
        <source>Sacador</source>
        <translation>Drawer</translation>
    </message>
    <message>
        <source>CNPJ/CPF Sacador</source>
        <translation>Drawer CNPJ/CPF</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Tipo de Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Service Type / Payment Type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Pagamento FGTS</source>
        <translation>FGTS Payment</translation>
    </message>
    <message>
        <source>Tipo de Identificação do Contribuinte</source>
        <translation>Taxpayer Identification Type</translation>
    </message>
    <message>
        <source>Identificação do Contribuinte</source>
        <translation>Taxpayer Identification</translation>
    </message>
    <message>
        <source>Código Receita (Tributo)</source>
        <translation>Revenue Code (Tax)</translation>
    </message>
    <message>
        <source>Pesquisa Código de Pagamento</source>
        <translation>Search Payment Code</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Número de Referência</source>
        <translation>Reference Number</translation>
    </message>
    <message>
        <source>Número da Parcela / Notificação</source>
        <translation>Instalment / Notice Number</translation>
    </message>
    <message>
        <source>Receita Bruta Acumulada</source>
        <translation>Accumulated Gross Revenue</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Other Entities Amount</translation>
    </message>
    <message>
        <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
        <translation>State Registration / City Code / Return No.</translation>
    </message>
    <message>
        <source>Código Dívida Ativa / N° Etiqueta</source>
        <translation>Active Debt Code / Label No.</translation>
    </message>
    <message>
        <source>Honorários</source>
        <translation>Fees</translation>
    </message>
    <message>
        <source>Código de Pagamento</source>
        <translation>Payment Code</translation>
    </message>
    <message>
        <source>Tipo documento</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Identificação do FGTS</source>
        <translation>FGTS Identification</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Conectividade Social Seal</translation>
    </message>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Código Município</source>
        <translation>City Code</translation>
    </message>
    <message>
        <source>Exercício (AAAA)</source>
        <translation>Period (YYYY)</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Instalment</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Tipo de Chave</source>
        <translation>Key Type</translation>
    </message>
    <message>
        <source>Chave Pix</source>
        <translation>PIX Key</translation>
    </message>
    <message>
        <source>Pix QR-CODE</source>
        <translation>PIX QR code</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Conta Pagamento</source>
        <translation>Payment Account</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Chave Aleatória</source>
        <translation>Random Key</translation>
    </message>
    <message>
        <source>Dados Bancários</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>TED CIP ou STR</source>
        <translation>TED CIP or STR</translation>
    </message>
    <message>
        <source>TED Especial</source>
        <translation>Special TED</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>NIT / PIS / PASEP</source>
        <translation>NIT / PIS / PASEP</translation>
    </message>
    <message>
        <source>CEI</source>
        <translation>CEI</translation>
    </message>
    <message>
        <source>NB</source>
        <translation>NB</translation>
    </message>
    <message>
        <source>Nº do Título</source>
        <translation>Title No.</translation>
    </message>
    <message>
        <source>DEBCAD</source>
        <translation>DEBCAD</translation>
    </message>
    <message>
        <source>REFERÊNCIA</source>
        <translation>REFERENCE</translation>
    </message>
    <message>
        <source>Pagamento de DPVAT</source>
        <translation>DPVAT Payment</translation>
    </message>
    <message>
        <source>Parcela Única com Desconto</source>
        <translation>Single Instalment with Discount</translation>
    </message>
    <message>
        <source>Parcela Única sem Desconto</source>
        <translation>Single Instalment without Discount</translation>
    </message>
    <message>
        <source>Parcela Nº 1</source>
        <translation>Instalment No. 1</translation>
    </message>
    <message>
        <source>Parcela Nº 2</source>
        <translation>Instalment No. 2</translation>
    </message>
    <message>
        <source>Parcela Nº 3</source>
        <translation>Instalment No. 3</translation>
    </message>
    <message>
        <source>Parcela Nº 4</source>
        <translation>Instalment No. 4</translation>
    </message>
    <message>
        <source>Parcela Nº 5</source>
        <translation>Instalment No. 5</translation>
    </message>
    <message>
        <source>Parcela Nº 6</source>
        <translation>Instalment No. 6</translation>
    </message>
    <message>
        <source>Pagamento Fornecedor</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <source>Pagamento Salários</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento Sinistros Segurados</source>
        <translation>Insured Claims Payment</translation>
    </message>
    <message>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Travelling Expenses Payment</translation>
    </message>
    <message>
        <source>Pagamento Autorizado</source>
        <translation>Authorised Payment</translation>
    </message>
    <message>
        <source>Pagamento Credenciados</source>
        <translation>Accredited Payment</translation>
    </message>
    <message>
        <source>Pagto Representantes/Vendedores Autorizados</source>
        <translation>Authorised Agents/Sellers Payment</translation>
    </message>
    <message>
        <source>Pagamento Benefícios</source>
        <translation>Benefits Payment</translation>
    </message>
    <message>
        <source>Pagamento Diversos</source>
        <translation>Various Payment</translation>
    </message>
    <message>
        <source>Pagamento de Contas, Tributos e Impostos</source>
        <translation>Bills and Taxes Payment</translation>
    </message>
    <message>
        <source>Consulta de Tributos a pagar</source>
        <translation>Taxes Due Inquiry</translation>
    </message>
    <message>
        <source>Pagamentos Diversos</source>
        <translation>Various Payments</translation>
    </message>
    <message>
        <source>Bloqueto Eletrônico</source>
        <translation>Electronic Slip</translation>
    </message>
    <message>
        <source>Pagamento Dividendos</source>
        <translation>Dividends Payment</translation>
    </message>
    <message>
        <source>Consulta de Tributos a Pagar</source>
        <translation>Taxes Due Inquiry</translation>
    </message>
    <message>
        <source>Alegação do Sacado</source>
        <translation>Drawee&apos;s Claim</translation>
    </message>
    <message>
        <source>Pagamento Representantes/Vendedores Autorizados</source>
        <translation>Authorised Agents/Sellers Payment</translation>
    </message>
    <message>
        <source>Pagamento Representantes/Vendedores </source>
        <translation>Agents/Sellers Payment </translation>
    </message>
    <message>
        <source>Pagamento de Fornecedores</source>
        <translation>Suppliers Payment</translation>
    </message>
    <message>
        <source>Pagamento de Terceiros</source>
        <translation>Third-Party Payment</translation>
    </message>
    <message>
        <source>Seviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Ordem de Pagamento</source>
        <translation>Payment Order</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cashier&apos;s Cheque</translation>
    </message>
    <message>
        <source>Dividendos</source>
        <translation>Dividends</translation>
    </message>
    <message>
        <source>Debêntures </source>
        <translation>Debentures </translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Tributos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Salários</source>
        <translation>Salaries</translation>
    </message>
    <message>
        <source>Fundos De Investimentos</source>
        <translation>Investment Funds</translation>
    </message>
    <message>
        <source>Sinistros De Seguros</source>
        <translation>Insurance Claims</translation>
    </message>
    <message>
        <source>Despesas Viajante Em Trânsito</source>
        <translation>Travelling Expenses</translation>
    </message>
    <message>
        <source>Representantes Autorizados</source>
        <translation>Authorised Agents</translation>
    </message>
    <message>
        <source>Benefícios</source>
        <translation>Benefits</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Various</translation>
    </message>
    <message>
        <source>Pagamento Fornecedores</source>
        <translation>Suppliers Payment</translation>
    </message>
    <message>
        <source>Pagamento de Tributos</source>
        <translation>Tax Payment</translation>
    </message>
    <message>
        <source> Crédito em Conta</source>
        <translation> Account Credit</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínio</source>
        <translation>Rent/Condominium Payment</translation>
    </message>
    <message>
        <source>Pagamento de Duplicata/Títulos</source>
        <translation>Trade Bill/Titles Payment</translation>
    </message>
    <message>
        <source>Pagamento de Dividendos</source>
        <translation>Dividends Payment</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidade Escolar</source>
        <translation>School Fee Payment</translation>
    </message>
    <message>
        <source>Pagamento de Salários</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento a Fornecedores</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
        <translation>Exchange/Funds/Stock Exchange Operations</translation>
    </message>
    <message>
        <source>Repasse de Arrecadação/Pagamento de Tributos</source>
        <translation>Collection Transfer/Tax Payment</translation>
    </message>
    <message>
        <source>Transferência Internacional em Real</source>
        <translation>International Transfer in Reais</translation>
    </message>
    <message>
        <source>DOC para Poupança</source>
        <translation>DOC to Savings</translation>
    </message>
    <message>
        <source>DOC para Depósito Judicial</source>
        <translation>DOC to Court Deposit</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Pagamento de bolsa auxílio</source>
        <translation>Grant Payment</translation>
    </message>
    <message>
        <source>Remuneração à cooperado</source>
        <translation>Cooperative Member Pay</translation>
    </message>
    <message>
        <source>Pagamento de honorários</source>
        <translation>Fees Payment</translation>
    </message>
    <message>
        <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
        <translation>Prebend Payment (Pay to Priests)</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Period (DDMMYYYY)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Period (MMYYYY)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Period (MMYYYY) / Instalment No.</translation>
    </message>
    <message>
        <source>Exercício (&quot;DDMMAAAA&quot;)</source>
        <translation>Period (&quot;DDMMYYYY&quot;)</translation>
    </message>
    <message>
        <source>Exercício (&quot;MMAAAA&quot;)</source>
        <translation>Period (&quot;MMYYYY&quot;)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Period (YYYYMMDD)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Period (YYYYMM)</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>Attention! The Check Digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of Bar Code digits!</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto</source>
        <translation>The E-mail Key Type format is incorrect</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Collection settlement</translation>
    </message>
    <message>
        <source>Nota Fiscal / Fatura</source>
        <translation>Invoice / Bill</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusion</translation>
    </message>
    <message>
        <source>Favor verificar.</source>
        <translation>Please check.</translation>
    </message>
    <message>
        <source>Tipo do Pagamento</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>Títulos de Cobrança</source>
        <translation>Collection Slips</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
        <translation>The CPF/CNPJ Key Type must have 11 or 14 characters!</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Finalidade DOC</source>
        <translation>DOC Purpose</translation>
    </message>
    <message>
        <source>Tipo de Serviço</source>
        <translation>Service Type</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>TED Purpose</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Account Credit</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>PIX QR Code</source>
        <translation>PIX QR Code</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Código de Pagamento não localizado!</source>
        <translation>Payment Code not found!</translation>
    </message>
    <message>
        <source>Pesquisa Tipo documento</source>
        <translation>Search Document type</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!</source>
        <translation>Attention! Incorrect Bar Code!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!</source>
        <translation>Attention! Incorrect Typed Line!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Typed Line!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!</source>
        <translation>Attention! The Bar Code has too few digits for this bank's layout!</translation>
    </message>
    <message>
        <source>Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
        <translation>Some layout fields reach position %1 and the bar code entered has only %2 positions.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Dac´s da Linha Digitável não conferem!</source>
        <translation>The check digits of the Typed Line do not match!</translation>
    </message>
    <message>
        <source>Dígito verificador do Código de Barras não confere!</source>
        <translation>The Bar Code check digit does not match!</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>Enter the supplier/payment bank to continue!</translation>
    </message>
    <message>
        <source>Tipo Cód. Barras</source>
        <translation>Bar Code Type</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um valor válido.</source>
        <translation>&quot;%1&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>Atenção! O Código de Barra deve conter apenas dígitos.</source>
        <translation>Attention! The Bar Code must contain digits only.</translation>
    </message>
    <message>
        <source>Atenção! O código informado não é um código de arrecadação (o primeiro dígito deve ser 8).</source>
        <translation>Attention! The code entered is not a collection code (the first digit must be 8).</translation>
    </message>
    <message>
        <source>01- Nota Fiscal / Fatura</source>
        <translation>01- Invoice / Bill</translation>
    </message>
    <message>
        <source>02 - Fatura</source>
        <translation>02 - Bill</translation>
    </message>
    <message>
        <source>03 - Nota Fiscal</source>
        <translation>03 - Invoice</translation>
    </message>
    <message>
        <source>04 - Duplicata</source>
        <translation>04 - Trade Bill</translation>
    </message>
    <message>
        <source>05 - Outros</source>
        <translation>05 - Other</translation>
    </message>
    <message>
        <source>C (Outra Titularidade)</source>
        <translation>C (Other Holder)</translation>
    </message>
    <message>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Same Holder)</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Credit to Checking Account</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínios</source>
        <translation>Rent/Condominium Payment</translation>
    </message>
    <message>
        <source>Pagamento de Duplicatas/Títulos</source>
        <translation>Trade Bill/Note Payment</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>School Fee Payment</translation>
    </message>
    <message>
        <source>Pagamento de Fornec/Honor.</source>
        <translation>Supplier/Fee Payment</translation>
    </message>
    <message>
        <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
        <translation>Exchange/Funds/Stock Market Operations</translation>
    </message>
    <message>
        <source>Repasse Arrec./Pagto Tributos</source>
        <translation>Collection Transfer/Tax Payment</translation>
    </message>
    <message>
        <source>Transferência Internac. em Reais</source>
        <translation>International Transfer in Reais</translation>
    </message>
    <message>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED to Savings</translation>
    </message>
    <message>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED to Court Deposit</translation>
    </message>
    <message>
        <source>Pensão Alimentícia</source>
        <translation>Alimony</translation>
    </message>
    <message>
        <source>Restituição de Imposto de Renda</source>
        <translation>Income Tax Refund</translation>
    </message>
    <message>
        <source>Conta Corrente Individual</source>
        <translation>Individual Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança Individual</source>
        <translation>Individual Savings Account</translation>
    </message>
    <message>
        <source>Cota Depósito judicial/Dep. consignação Individual</source>
        <translation>Individual Court/Consignment Deposit</translation>
    </message>
    <message>
        <source>Conta Corrente Conjunta</source>
        <translation>Joint Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança Conjunta</source>
        <translation>Joint Savings Account</translation>
    </message>
    <message>
        <source>Conta depósito judicial/Dep. consignação conjunta</source>
        <translation>Joint Court/Consignment Deposit Account</translation>
    </message>
    <message>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Tax Payment</translation>
    </message>
    <message>
        <source>Pagamento de Empréstimos</source>
        <translation>Loan Payment</translation>
    </message>
    <message>
        <source>Pagamento de Comissões</source>
        <translation>Commission Payment</translation>
    </message>
    <message>
        <source>Pagamento de Lojistas </source>
        <translation>Retailer Payment </translation>
    </message>
    <message>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Travel Advance/Expense Settlement</translation>
    </message>
    <message>
        <source>Reembolso de Despesas</source>
        <translation>Expense Reimbursement</translation>
    </message>
    <message>
        <source>Reembolso Autorizado</source>
        <translation>Authorized Reimbursement</translation>
    </message>
    <message>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Benefit Payment (Retirement/Pension Supplement)</translation>
    </message>
    <message>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Medical/Dental Care Payment</translation>
    </message>
    <message>
        <source>Pagamento PIS/PASEP</source>
        <translation>PIS/PASEP Payment</translation>
    </message>
    <message>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Social Security Slip Payment</translation>
    </message>
    <message>
        <source>Pagamento Salário</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Salary Advance Payment</translation>
    </message>
    <message>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Thirteenth Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento de Férias</source>
        <translation>Vacation Payment</translation>
    </message>
    <message>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Retirement/Other Payment</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Credit Order Document</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Real-Time Credit to Checking Account</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Bill Tracking (DDA)</translation>
    </message>
    <message>
        <source>Crédito Administrativo</source>
        <translation>Administrative Credit</translation>
    </message>
    <message>
        <source>Crédito em Conta Poupança</source>
        <translation>Credit to Savings Account</translation>
    </message>
    <message>
        <source>Emissão de Cheque Salário</source>
        <translation>Salary Cheque Issue</translation>
    </message>
    <message>
        <source>Arrecadação de Tributos Federeais</source>
        <translation>Federal Tax Collection</translation>
    </message>
    <message>
        <source>Tipo de Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Hora Consulta Saldo</source>
        <translation>Balance Check Time</translation>
    </message>
    <message>
        <source>Tipo DOC/TED</source>
        <translation>DOC/TED Kind</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Third-Party Bill</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Payment Order Cheque</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Bill Tracking (DDA)</translation>
    </message>
    <message>
        <source>Código de Rastreamento</source>
        <translation>Tracking Code</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Campo Livre</source>
        <translation>Free Field</translation>
    </message>
    <message>
        <source>Dígito Cód. Barras</source>
        <translation>Bar Code Digit</translation>
    </message>
    <message>
        <source>Reconhecimento Dívida</source>
        <translation>Debt Acknowledgement</translation>
    </message>
    <message>
        <source>Motivo Alegação</source>
        <translation>Allegation Reason</translation>
    </message>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>INSS Payment Code</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Settlement of Bills in HSBC Collection Portfolio</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira em outros Bancos</source>
        <translation>Settlement of Bills in Other Banks' Portfolio</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Settlement of Bills in Other Banks' Collection Portfolio</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Update the current account details in the supplier registry</translation>
    </message>
    <message>
        <source>Pesquisa Filial</source>
        <translation>Search Branch</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>Supplier&apos;s Bank not Found! Please check!</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Bank not found. Check!</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente 
 a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>Confirm updating the 
 bank, branch and current account details in the supplier registry?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>Could not update the details in the supplier registry!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>Details updated!</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Lets you set up the optical device (bar-code reader)</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Bar-code reader</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Bar-code reader off</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Bar-code reader on</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!
Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>Problems opening the connection to the bar-code reader!
Check its settings in the parameter register or with this screen's &quot;Reader&quot; button!</translation>
    </message>
    <message>
        <source>Atenção!
Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>Attention!
Enter the modality's bank to read the bar code!</translation>
    </message>
    <message>
        <source>Pesquisa Tipo de Código de Barras</source>
        <translation>Search bar-code type</translation>
    </message>
    <message>
        <source> Tipo Lay-Out </source>
        <translation> Layout Type </translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>Attention! A block of the typed line must have 12 digits. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>Attention! Block 1 must be filled in before the other blocks. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>Attention! The check digit does not match!</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source> Tipo </source>
        <translation> Type </translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Bank slip</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)</source>
        <translation>&amp;Eight Cents)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1,234.78</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;One thousand two hundred and thirty-four reais and Seventy-</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Add Electronic Payment</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Destination Bank</translation>
    </message>
    <message>
        <source>Banco Detalhe</source>
        <translation>Bank Detail</translation>
    </message>
    <message>
        <source>Banco Origem</source>
        <translation>Source Bank</translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation>City, Day of Month </translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Default Current Account</translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation>Copy Done!</translation>
    </message>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copy the Bank Slip Configuration from One Bank to Another</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Electronic Payment Details</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Delete Electronic Payment</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Bank Slip Printing</translation>
    </message>
    <message>
        <source>Informe o Valor...</source>
        <translation>Enter the Value...</translation>
    </message>
    <message>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
    <message>
        <source>Informe os valores...</source>
        <translation>Enter the values...</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typed Line</translation>
    </message>
    <message>
        <source>Marque ao menos um Tipo Origem para copiar!</source>
        <translation>Tick at least one Source Type to copy!</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Change Electronic Payment</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>Invalid Field Name!</translation>
    </message>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Name of the procedure that will print the Bank Slips</translation>
    </message>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>Copying to the same bank is not allowed!</translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>The Destination Bank already has configurations! Overwrite them?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>The Source Bank has no Bar Code configurations! Continue anyway?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>The Source Bank has no Typed Line configurations! Continue anyway?</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Electronic Payment</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>Pesquisa Campo</source>
        <translation>Search Field</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Search Account Numbers</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation>Web Page</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Number of Lines</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation>Source Type</translation>
    </message>
</context>
<context>
    <name>Montador</name>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
</context>
<context>
    <name>TF_PontoControlePesquisaLote</name>
    <message>
        <source>Pesquisa Lote</source>
        <translation>Lot Search</translation>
    </message>
    <message>
        <source>&lt;F11&gt; &amp;Cancela</source>
        <translation>&lt;F11&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>&lt;F12&gt; &amp;Ok</source>
        <translation>&lt;F12&gt; &amp;OK</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
</context>
</TS>
