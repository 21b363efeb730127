<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ModuleFrame</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>Query</name>
    <message>
        <source>O registro foi alterado por outro usuário. Leia-o novamente antes de gravar.</source>
        <translation>El registro fue modificado por otro usuario. Léalo nuevamente antes de grabar.</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>SerialPortSetup</name>
    <message>
        <source>Configuração da porta serial</source>
        <translation>Configuración del puerto serie</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Bits de dados:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Bits de parada:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Paridade:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Controle de fluxo:</source>
        <translation>Control de flujo:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Digite el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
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
        <translation>Genera Pesaje de las Canales</translation>
    </message>
    <message>
        <source>Detalhe das Ordens de Compra de Matéria Prima</source>
        <translation>Detalle de las Órdenes de Compra de Materia Prima</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Lotes Abate</source>
        <translation>Lotes Faena</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Cuentas Bancarias</translation>
    </message>
    <message>
        <source>API Integração</source>
        <translation>API Integración</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Guia Recolhimento ICMS</source>
        <translation>Guía Recaudación ICMS</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Peso Vivo</source>
        <translation>Peso Vivo</translation>
    </message>
    <message>
        <source>Propriedade Recebimento</source>
        <translation>Propiedad Recepción</translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Solicitar Monitoreo</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Preços Negociados</source>
        <translation>Precios Negociados</translation>
    </message>
    <message>
        <source>&amp;Itens</source>
        <translation>&amp;Ítems</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>&amp;Tabela de Descontos</source>
        <translation>&amp;Tabla de Descuentos</translation>
    </message>
    <message>
        <source>Alterar Preço Negociado</source>
        <translation>Modificar Precio Negociado</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Inclui Item na Ordem de Compra</source>
        <translation>Agrega Ítem en la Orden de Compra</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Altera Item da Ordem de Compra</source>
        <translation>Modifica Ítem de la Orden de Compra</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exclui Item da Ordem de Compra</source>
        <translation>Elimina Ítem de la Orden de Compra</translation>
    </message>
    <message>
        <source>Inclui Forma de Pagamento</source>
        <translation>Agrega Forma de Pago</translation>
    </message>
    <message>
        <source>Exclui Forma de Pagamento</source>
        <translation>Elimina Forma de Pago</translation>
    </message>
    <message>
        <source>Disponibilidade de Caixa</source>
        <translation>Disponibilidad de Caja</translation>
    </message>
    <message>
        <source>Frete por conta do</source>
        <translation>Flete por cuenta del</translation>
    </message>
    <message>
        <source>Comprador</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Pesquisa Transportadoras</source>
        <translation>Busca Transportistas</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Inclui Tabela de Desconto</source>
        <translation>Agrega Tabla de Descuento</translation>
    </message>
    <message>
        <source>Altera Tabela de Desconto</source>
        <translation>Modifica Tabla de Descuento</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Pesquisa Acessores</source>
        <translation>Busca Asesores</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Asesor</translation>
    </message>
    <message>
        <source>Pesquisa Proprietários</source>
        <translation>Busca Propietarios</translation>
    </message>
    <message>
        <source>Pesquisa Propriedades Rurais</source>
        <translation>Busca Propiedades Rurales</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Pesquisa Compradores</source>
        <translation>Busca Compradores</translation>
    </message>
    <message>
        <source>Pesquisa Procedência</source>
        <translation>Busca Procedencia</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Pesquisa Moedas</source>
        <translation>Busca Monedas</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Pesquisa Responsável pelo Abate</source>
        <translation>Busca Responsable de la Faena</translation>
    </message>
    <message>
        <source>Resp. Abate</source>
        <translation>Resp. Faena</translation>
    </message>
    <message>
        <source>Tipo Abate</source>
        <translation>Tipo Faena</translation>
    </message>
    <message>
        <source>Próprio</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Terceiros</source>
        <translation>Terceros</translation>
    </message>
    <message>
        <source>Peso Morto</source>
        <translation>Peso Muerto</translation>
    </message>
    <message>
        <source>Mercado Futuro</source>
        <translation>Mercado Futuro</translation>
    </message>
    <message>
        <source>Negociação Mercado Futuro</source>
        <translation>Negociación Mercado Futuro</translation>
    </message>
    <message>
        <source>Prazo Negociado (dias)</source>
        <translation>Plazo Negociado (días)</translation>
    </message>
    <message>
        <source>Pesquisa Ordem de Recebimento</source>
        <translation>Busca Orden de Recepción</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden Recepción</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Vincular Recepción</translation>
    </message>
    <message>
        <source>&amp;Cartão Assinatura</source>
        <translation>&amp;Tarjeta Firma</translation>
    </message>
    <message>
        <source>Compra Transferência</source>
        <translation>Compra Transferencia</translation>
    </message>
    <message>
        <source>Pesar na Balança</source>
        <translation>Pesar en la Balanza</translation>
    </message>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Libre</translation>
    </message>
    <message>
        <source>Participa Programa Bônus</source>
        <translation>Participa Programa Bono</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Desconsidera Despesas Acessórias</source>
        <translation>Desconsidera Gastos Accesorios</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta Couro</source>
        <translation>Imprimir Etiqueta Cuero</translation>
    </message>
    <message>
        <source>Inclui Adiantamento na Ordem de Compra</source>
        <translation>Agrega Anticipo en la Orden de Compra</translation>
    </message>
    <message>
        <source>Altera Adiantamento da Ordem de Compra</source>
        <translation>Modifica Anticipo de la Orden de Compra</translation>
    </message>
    <message>
        <source>Exclui Adiantamento da Ordem de Compra</source>
        <translation>Elimina Anticipo de la Orden de Compra</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Genera Título</translation>
    </message>
    <message>
        <source>Imprimir Recibo</source>
        <translation>Imprimir Recibo</translation>
    </message>
    <message>
        <source>Contratos de Venda</source>
        <translation>Contratos de Venta</translation>
    </message>
    <message>
        <source>Preços</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Altera Preços do Lote </source>
        <translation>Modifica Precios del Lote </translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Imprime Romaneio de Abate</source>
        <translation>Imprime Romaneo de Faena</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Alterar Classificação</source>
        <translation>Modificar Clasificación</translation>
    </message>
    <message>
        <source>Imprimir Acerto</source>
        <translation>Imprimir Liquidación</translation>
    </message>
    <message>
        <source>Liberar Faturamento</source>
        <translation>Liberar Facturación</translation>
    </message>
    <message>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Libera Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <source>Cancelar Lote</source>
        <translation>Cancelar Lote</translation>
    </message>
    <message>
        <source>Retornar Lote</source>
        <translation>Retornar Lote</translation>
    </message>
    <message>
        <source>Recibo Único</source>
        <translation>Recibo Único</translation>
    </message>
    <message>
        <source>Carcaças Abatidas</source>
        <translation>Canales Faenadas</translation>
    </message>
    <message>
        <source>Valor Comissão</source>
        <translation>Valor Comisión</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Gado Recebido</source>
        <translation>Ganado Recibido</translation>
    </message>
    <message>
        <source>Inclui Conta Bancária</source>
        <translation>Agrega Cuenta Bancaria</translation>
    </message>
    <message>
        <source>Exclui Conta Bancária</source>
        <translation>Elimina Cuenta Bancaria</translation>
    </message>
    <message>
        <source>Ordem Compra Origem</source>
        <translation>Orden de Compra Origen</translation>
    </message>
    <message>
        <source>Observação Rendimento</source>
        <translation>Observación Rendimiento</translation>
    </message>
    <message>
        <source>Observação Transporte</source>
        <translation>Observación Transporte</translation>
    </message>
    <message>
        <source>Número Monitoramento</source>
        <translation>Número Monitoreo</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;probar</translation>
    </message>
    <message>
        <source>&amp;Modificar</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detalle</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Detalhe do Lote</source>
        <translation>&amp;Detalle del Lote</translation>
    </message>
    <message>
        <source>&amp;Romaneio</source>
        <translation>&amp;Romaneo</translation>
    </message>
    <message>
        <source>Visualizar Tudo</source>
        <translation>Visualizar Todo</translation>
    </message>
    <message>
        <source>Observação Recebimento</source>
        <translation>Observación Recepción</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Peso Origem (Kg)</source>
        <translation>Peso en Origen (Kg)</translation>
    </message>
    <message>
        <source>Rendimento Negociado (%)</source>
        <translation>Rendimiento Negociado (%)</translation>
    </message>
    <message>
        <source>Prejuízo/Lucro do Lote</source>
        <translation>Pérdida/Ganancia del Lote</translation>
    </message>
    <message>
        <source>Aumento/Diminuição do Custo</source>
        <translation>Aumento/Disminución del Costo</translation>
    </message>
    <message>
        <source>Peso Abate (Kg)</source>
        <translation>Peso de Faena (Kg)</translation>
    </message>
    <message>
        <source>Cabeças Abatidas</source>
        <translation>Cabezas Faenadas</translation>
    </message>
    <message>
        <source>Rendimento Real (%)</source>
        <translation>Rendimiento Real (%)</translation>
    </message>
    <message>
        <source>Peso Líquido Balanção (Kg)</source>
        <translation>Peso Neto en Báscula (Kg)</translation>
    </message>
    <message>
        <source>Quebra Peso Viagem por Cabeça (Kg)</source>
        <translation>Merma de Viaje por Cabeza (Kg)</translation>
    </message>
    <message>
        <source>Quebra/Sobra por Cabeça (Kg)</source>
        <translation>Merma/Sobra por Cabeza (Kg)</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Bono Fidelidad</translation>
    </message>
    <message>
        <source>Bônus UE</source>
        <translation>Bono UE</translation>
    </message>
    <message>
        <source>Bônus Qualidade</source>
        <translation>Bono Calidad</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Cadastrar Escala de Abate</source>
        <translation>Registrar Escala de Faena</translation>
    </message>
    <message>
        <source>Nova Solicitação</source>
        <translation>Nueva Solicitud</translation>
    </message>
    <message>
        <source>Inserir Solicitação de Monitoramento</source>
        <translation>Insertar Solicitud de Monitoreo</translation>
    </message>
    <message>
        <source>Consultar Solicitação de Monitoramento</source>
        <translation>Consultar Solicitud de Monitoreo</translation>
    </message>
    <message>
        <source>Alterar Negociação Peso Vivo</source>
        <translation>Modificar Negociación Peso Vivo</translation>
    </message>
</context>
<context>
    <name>TCF_Single_Form7</name>
    <message>
        <source>&lt;coloque um título aqui&gt;</source>
        <translation>&lt;coloque un título aquí&gt;</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Limpar Filtro</source>
        <translation>Limpiar filtro</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>A conexão com o banco de dados foi restabelecida.</source>
        <translation>Se restableció la conexión con la base de datos.</translation>
    </message>
</context>
<context>
    <name>TF_AutenticaSenha</name>
    <message>
        <source>Autenticação da Senha de Email</source>
        <translation>Autenticación de la contraseña de email</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar a Senha</source>
        <translation>Confirmar la contraseña</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Fechar a tela cancelando o processo</source>
        <translation>Cerrar la pantalla cancelando el proceso</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Lembrar Senha</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Informe a senha e confirme!</source>
        <translation>¡Informe la contraseña y confirme!</translation>
    </message>
</context>
<context>
    <name>TF_Aviso</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Búsqueda de CEP</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limitar al máximo</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Graba e inserta un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adiciona</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. As alterações não gravadas foram descartadas.</source>
        <translation>Se perdió la conexión con la base de datos. Los cambios no grabados fueron descartados.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro corriente</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro corriente</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. A operação não foi concluída; a próxima ação tentará reconectar.</source>
        <translation>Se perdió la conexión con la base de datos. La operación no se completó; la próxima acción intentará reconectar.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Aplicar o filtro</source>
        <translation>Aplicar el filtro</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Fechar sem filtrar</source>
        <translation>Cerrar sin filtrar</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agregar &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quitar</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Estilo válido: DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/>%1</source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>O critério não pode ter ponto e vírgula, comentários, &apos;$&apos; nem parênteses sem par.</source>
        <translation>El criterio no puede tener punto y coma, comentarios, &apos;$&apos; ni paréntesis sin pareja.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Aplicar o filtro</source>
        <translation>Aplicar el filtro</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Fechar sem filtrar</source>
        <translation>Cerrar sin filtrar</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insertar criterio</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Borrar criterio</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
    <message>
        <source>Operador inválido: %1</source>
        <translation>Operador inválido: %1</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Formato válido: DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_LoginFaturamento</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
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
        <translation>¡Contraseña y usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompra</name>
    <message>
        <source>Ordens de Compra de Matéria Prima</source>
        <translation>Órdenes de Compra de Materia Prima</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculadas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Cierra orden de compra</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancela aprobación</translation>
    </message>
    <message>
        <source>Calcula Ordem Compra</source>
        <translation>Calcula orden de compra</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Aprueba orden de compra</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?</source>
        <translation>¿Desea enviar la Orden de Compra %1 por e-mail al Proveedor?</translation>
    </message>
    <message>
        <source>É necessário configurar o mail do comprador.</source>
        <translation>Es necesario configurar el e-mail del comprador.</translation>
    </message>
    <message>
        <source>A senha só pode ser lembrada com a chave dos segredos configurada.</source>
        <translation>La contraseña solo puede recordarse con la clave de los secretos configurada.</translation>
    </message>
    <message>
        <source>É necessário configurar o mail do fornecedor %1.</source>
        <translation>Es necesario configurar el e-mail del proveedor %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF da Ordem de Compra.</source>
        <translation>No fue posible grabar el PDF de la Orden de Compra.</translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail...</source>
        <translation>Problemas en el envío del e-mail...</translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail do fornecedor ...</source>
        <translation>Problemas en el envío del e-mail del proveedor ...</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reprogramar</translation>
    </message>
    <message>
        <source>Reprogramar ordem de compra para outra data de abate</source>
        <translation>Reprogramar orden de compra para otra fecha de faena</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Cerrar Previsión Faena</translation>
    </message>
    <message>
        <source>Fechar Previsão Escala Abate</source>
        <translation>Cerrar previsión de escala de faena</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de producción</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha base</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;alcular</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;probar</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>&amp;Reabrir Previsão Abate</source>
        <translation>&amp;Reabrir Previsión Faena</translation>
    </message>
    <message>
        <source>Fechar previsão de Escala de Abate por linha</source>
        <translation>Cerrar previsión de escala de faena por línea</translation>
    </message>
    <message>
        <source>Reabrir previsão de Escala de Abate por linha</source>
        <translation>Reabrir previsión de escala de faena por línea</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Deshacer cierre</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Deshacer cancelación</translation>
    </message>
    <message>
        <source>Desfazer calculo de acerto</source>
        <translation>Deshacer cálculo de liquidación</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Deshacer aprobación</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>Es necesario registrar un almacén del tipo &quot;Stock de Terceros&quot; para el ganadero %1 - %2</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! La escala de faena de esta orden de compra ya está cerrada; no se podrá cambiar el ganadero ni la propiedad rural.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!</source>
        <translation>¡ATENCIÓN! Operación cancelada: ¡la situación de esta orden de compra fue actualizada por otro proceso!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
        <translation>¡ATENCIÓN! ¡Es necesario informar el ganadero!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
        <translation>¡ATENCIÓN! ¡Es necesario informar la propiedad rural!</translation>
    </message>
    <message>
        <source>Já existe Recebimento para essa Ordem de Compra !<byte value="xd"/>
Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
        <translation>¡Ya existe una recepción para esta orden de compra!<byte value="xd"/>
Para cambiar el ganadero y/o la propiedad de la orden de compra, desmarque primero el indicador de proveedor diferente en la recepción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation>¡ATENCIÓN! El CNPJ del ganadero no está activo. Por favor, verifique e intente nuevamente.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation>¡ATENCIÓN! No fue posible verificar el estado del CNPJ. Ocurrió algún problema de conexión. Por favor, intente nuevamente más tarde.</translation>
    </message>
    <message>
        <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
        <translation>Será necesario actualizar el ganadero y/o la propiedad en todas las recepciones y facturas de esta orden de compra. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Compra Faturada!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>
¡Orden de compra facturada!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>
¡La fecha de faena no podrá ser mayor que la fecha de validez de la orden de compra!</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>¡Atención! ¡Propiedad rural bloqueada!<byte value="xd"/>Motivo: </translation>
    </message>
    <message>
        <source>Não existe parametros de Compra de Gado configurado para a empresa %1.</source>
        <translation>No existen parámetros de compra de ganado configurados para la empresa %1.</translation>
    </message>
    <message>
        <source>A Data do Abate deve estar entre: %1 A %2</source>
        <translation>La fecha de faena debe estar entre: %1 y %2</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! <byte value="xd"/>
A propriedade rural não possui o Cadastro Ambiental.</source>
        <translation>¡No es posible efectuar la compra a este ganadero! <byte value="xd"/>
La propiedad rural no posee el Registro Ambiental.</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! <byte value="xd"/>
A propriedade rural não possui o Comprador Informado.</source>
        <translation>¡No es posible efectuar la compra a este ganadero! <byte value="xd"/>
La propiedad rural no posee el comprador informado.</translation>
    </message>
    <message>
        <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.</source>
        <translation>No existen parámetros de orden de compra de ganado configurados para la empresa %1.</translation>
    </message>
    <message>
        <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
        <translation>¡Atención! El sistema está configurado para &quot;Utilizar Trazabilidad&quot;, por lo tanto es obligatorio informar la procedencia para todas las compras efectuadas, ¡aunque no sean animales trazados!</translation>
    </message>
    <message>
        <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.<byte value="xd"/>É obrigatório informar a PROCEDÊNCIA neste caso.</source>
        <translation>La empresa de la orden de compra tiene marcado el parámetro &quot;Habilitado Exportación para Unión Europea&quot;.<byte value="xd"/>Es obligatorio informar la PROCEDENCIA en este caso.</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este asesor ganadero se encuentra inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este ganadero se encuentra inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
        <translation>¡Atención! No existe tabla de precios vigente en la fecha %1. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
        <translation>¡Atención! La propiedad rural de la recepción no puede ser igual a la de la negociación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
        <translation>¡ATENCIÓN! La propiedad rural informada no pertenece a este productor.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.<byte value="xd"/>Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!</source>
        <translation>ATENCIÓN: No será posible reabrir esta orden de compra, pues tiene planificación de transporte finalizada.<byte value="xd"/>¡Para realizar esta operación será necesario deshacer la finalización de la(s) planificación(es) de transporte de esta orden de compra!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra está aprobada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra está cancelada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra está calculada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra no puede ser modificada pues ya fue recibida!</translation>
    </message>
    <message>
        <source>Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar &quot;Utiliza Aprovação de Ordens de Compra&quot; nos Parâmetros de Compra de Matéria-Prima</source>
        <translation>¡Atención! Está configurada la aprobación automática de O.C. con precios dentro de la tolerancia. Es necesario habilitar &quot;Utiliza Aprobación de Órdenes de Compra&quot; en los parámetros de compra de materia prima</translation>
    </message>
    <message>
        <source>Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! &#xd;Percentual informado na Ordem de Compra: %1%!</source>
        <translation>¡Solo se permite cerrar la orden de compra si el porcentaje de pago es igual al 100%! &#xd;Porcentaje informado en la Orden de Compra: %1%!</translation>
    </message>
    <message>
        <source>Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços</source>
        <translation>Atención: Informe la Justificación de la Negociación por Encima de la Tabla de Precios</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária para o PDF da Ordem de Compra.</source>
        <translation>No fue posible crear la carpeta temporal para el PDF de la Orden de Compra.</translation>
    </message>
    <message>
        <source>Não foi possível ler o PDF da Ordem de Compra.</source>
        <translation>No fue posible leer el PDF de la Orden de Compra.</translation>
    </message>
    <message>
        <source>Não foi possível fechar a Ordem de Compra, porque o &quot;Valor da Parcela&quot; com vencimento %1 excedeu o &quot;Caixa Disponível&quot; para esta data na empresa %2!&#xd;Valor Parcela: %3, Caixa Disponível: %4</source>
        <translation>No fue posible cerrar la Orden de Compra, porque el &quot;Valor de la Cuota&quot; con vencimiento %1 superó la &quot;Caja Disponible&quot; para esta fecha en la empresa %2!&#xd;Valor Cuota: %3, Caja Disponible: %4</translation>
    </message>
</context>
<context>
    <name>TF_PontoControleRastreabilidade1</name>
    <message>
        <source>Ponto de Controle da Rastreabilidade #1</source>
        <translation>Punto de Control de la Trazabilidad #1</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>A Etiqueta será impressa ao CONFIRMAR com F12!</source>
        <translation>¡La Etiqueta se imprimirá al CONFIRMAR con F12!</translation>
    </message>
    <message>
        <source>A Etiqueta será impressa no 2º PONTO!</source>
        <translation>¡La Etiqueta se imprimirá en el 2º PUNTO!</translation>
    </message>
    <message>
        <source>Aguardando Leitura de Brinco ...</source>
        <translation>Esperando Lectura de Caravana ...</translation>
    </message>
    <message>
        <source>Aguardando Leitura do BRINCO!</source>
        <translation>¡Esperando Lectura de la CARAVANA!</translation>
    </message>
    <message>
        <source>Alteração Data Abate</source>
        <translation>Cambio Fecha de Faena</translation>
    </message>
    <message>
        <source>Animal Não Rastreado!</source>
        <translation>¡Animal No Rastreado!</translation>
    </message>
    <message>
        <source>Animal Sem Brinco!</source>
        <translation>¡Animal Sin Caravana!</translation>
    </message>
    <message>
        <source>Animal sem Brinco - Exportável!</source>
        <translation>¡Animal sin Caravana - Exportable!</translation>
    </message>
    <message>
        <source>Brinco OK</source>
        <translation>Caravana OK</translation>
    </message>
    <message>
        <source>Brinco já foi lido</source>
        <translation>La caravana ya fue leída</translation>
    </message>
    <message>
        <source>Brinco</source>
        <translation>Caravana</translation>
    </message>
    <message>
        <source>Carimbo</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Carregar Arquivos GRF</source>
        <translation>Cargar Archivos GRF</translation>
    </message>
    <message>
        <source>Carregar GRF</source>
        <translation>Cargar GRF</translation>
    </message>
    <message>
        <source>Configurar Impressora</source>
        <translation>Configurar Impresora</translation>
    </message>
    <message>
        <source>Confirma</source>
        <translation>Confirma</translation>
    </message>
    <message>
        <source>Crachá já lido nesta data de abate (%1) !</source>
        <translation>¡Credencial ya leída en esta fecha de faena (%1)!</translation>
    </message>
    <message>
        <source>Crachá</source>
        <translation>Credencial</translation>
    </message>
    <message>
        <source>Código de Barras - MANUAL</source>
        <translation>Código de Barras - MANUAL</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
    <message>
        <source>D.I.A. Não Localizado!</source>
        <translation>¡D.I.A. No Encontrado!</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Data Abate:</source>
        <translation>Fecha Faena:</translation>
    </message>
    <message>
        <source>Desclassificação
Manual</source>
        <translation>Descalificación
Manual</translation>
    </message>
    <message>
        <source>Emitir segunda Via</source>
        <translation>Emitir segunda Copia</translation>
    </message>
    <message>
        <source>Emitir Última Etiqueta</source>
        <translation>Emitir Última Etiqueta</translation>
    </message>
    <message>
        <source>Está parametrizado para seguir a sequência da ESCALA DE ABATE.</source>
        <translation>Está configurado para seguir la secuencia de la ESCALA DE FAENA.</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Exec no Ponto de Ctrl #2</source>
        <translation>Ejec. en el Punto de Ctrl #2</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>IDADE informada não cadastrada!!</source>
        <translation>¡¡EDAD informada no registrada!!</translation>
    </message>
    <message>
        <source>Idade Faixa</source>
        <translation>Edad Franja</translation>
    </message>
    <message>
        <source>Idade Meses</source>
        <translation>Edad Meses</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Identificado mais de um brinco com o número informado.</source>
        <translation>Se identificó más de una caravana con el número informado.</translation>
    </message>
    <message>
        <source>Identificador RFID</source>
        <translation>Identificador RFID</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Impressão Etiqueta Couro Ativa</source>
        <translation>Impresión Etiqueta Cuero Activa</translation>
    </message>
    <message>
        <source>Informe o BRINCO para poder continuar!</source>
        <translation>¡Informe la CARAVANA para poder continuar!</translation>
    </message>
    <message>
        <source>Informe o Número do BRINCO antes!</source>
        <translation>¡Informe el Número de la CARAVANA antes!</translation>
    </message>
    <message>
        <source>Informe o brinco inteiro.</source>
        <translation>Informe la caravana completa.</translation>
    </message>
    <message>
        <source>LOTE ENCERRADO!</source>
        <translation>¡LOTE CERRADO!</translation>
    </message>
    <message>
        <source>Leitor Ativado</source>
        <translation>Lector Activado</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Lector CodBar</translation>
    </message>
    <message>
        <source>Leitor RFID</source>
        <translation>Lector RFID</translation>
    </message>
    <message>
        <source>Lote Esgotado !</source>
        <translation>¡Lote Agotado!</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>M - Macho
F - Fêmea</source>
        <translation>M - Macho
F - Hembra</translation>
    </message>
    <message>
        <source>NÚMERO DO BRINCO INVÁLIDO!</source>
        <translation>¡NÚMERO DE CARAVANA INVÁLIDO!</translation>
    </message>
    <message>
        <source>NÚMERO DO CRACHÁ INVÁLIDO!</source>
        <translation>¡NÚMERO DE CREDENCIAL INVÁLIDO!</translation>
    </message>
    <message>
        <source>O Crachá será lido no 2º Ponto de Controle!</source>
        <translation>¡La Credencial se leerá en el 2º Punto de Control!</translation>
    </message>
    <message>
        <source>O Identificador RFID já foi lido neste lote!</source>
        <translation>¡El Identificador RFID ya fue leído en este lote!</translation>
    </message>
    <message>
        <source>Operação não permitida! </source>
        <translation>¡Operación no permitida! </translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Segunda Via</source>
        <translation>Segunda Copia</translation>
    </message>
    <message>
        <source>Selecione o Lote para informar o Brinco!</source>
        <translation>¡Seleccione el Lote para informar la Caravana!</translation>
    </message>
    <message>
        <source>Seq. Abate</source>
        <translation>Sec. Faena</translation>
    </message>
    <message>
        <source>Seq. Lote</source>
        <translation>Sec. Lote</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Sequências Geradas</source>
        <translation>Secuencias Generadas</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Ultima Etiqueta</source>
        <translation>Última Etiqueta</translation>
    </message>
    <message>
        <source>É necessário LER O BRINCO antes !</source>
        <translation>¡Es necesario LEER LA CARAVANA antes!</translation>
    </message>
    <message>
        <source>É necessário LER O BRINCO antes!</source>
        <translation>¡Es necesario LEER LA CARAVANA antes!</translation>
    </message>
    <message>
        <source>É necessário informar a Idade antes !</source>
        <translation>¡Es necesario informar la Edad antes!</translation>
    </message>
    <message>
        <source>Atenção! Falha na Impressão da Etiqueta! Sequência: </source>
        <translation>¡Atención! ¡Falla en la Impresión de la Etiqueta! Secuencia: </translation>
    </message>
    <message>
        <source>CONFIRMADO!</source>
        <translation>¡CONFIRMADO!</translation>
    </message>
    <message>
        <source>Falha na Integração Ecotrace - Correlacionamento</source>
        <translation>Falla en la Integración Ecotrace - Correlación</translation>
    </message>
    <message>
        <source>Informe a IDADE para poder CONFIRMAR!</source>
        <translation>¡Informe la EDAD para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Informe a RAÇA para poder CONFIRMAR!</source>
        <translation>¡Informe la RAZA para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Informe o BRINCO para poder CONFIRMAR!</source>
        <translation>¡Informe el ARETE para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Informe o CARIMBO para poder CONFIRMAR!</source>
        <translation>¡Informe el SELLO para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Informe o CRACHÁ para poder CONFIRMAR!</source>
        <translation>¡Informe la CREDENCIAL para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Informe o GÊNERO para poder CONFIRMAR!</source>
        <translation>¡Informe el GÉNERO para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Informe o SEXO para poder CONFIRMAR!</source>
        <translation>¡Informe el SEXO para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Mensagem Técnica: </source>
        <translation>Mensaje Técnico: </translation>
    </message>
    <message>
        <source>Não existe Classificação Pesagem para o Gênero Selecionado!</source>
        <translation>¡No existe Clasificación de Pesaje para el Género Seleccionado!</translation>
    </message>
    <message>
        <source>Não foi possível montar o Correlacionamento do registro de abate %1.</source>
        <translation>No fue posible montar la Correlación del registro de faena %1.</translation>
    </message>
    <message>
        <source>Selecione o LOTE para poder CONFIRMAR!</source>
        <translation>¡Seleccione el LOTE para poder CONFIRMAR!</translation>
    </message>
    <message>
        <source>Sexo informado difere do Sexo do Gênero Selecionado!</source>
        <translation>¡El Sexo informado difiere del Sexo del Género Seleccionado!</translation>
    </message>
    <message>
        <source>Etiqueta não encontrada</source>
        <translation>Etiqueta no encontrada</translation>
    </message>
    <message>
        <source>Atenção! Nenhum Animal localizado para esta Data de Abate %1!</source>
        <translation>¡Atención! ¡Ningún Animal localizado para esta Fecha de Faena %1!</translation>
    </message>
    <message>
        <source>Atenção! Animal sequência %1 não pertence a um Lote com Impressão de Etiqueta do Couro Ativa!</source>
        <translation>¡Atención! ¡El Animal de secuencia %1 no pertenece a un Lote con Impresión de Etiqueta del Cuero Activa!</translation>
    </message>
    <message>
        <source>É necessário informar o layout a ser impresso no programa &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout&quot; em &quot;Imprimir Etiqueta Rastreabilidade Couro </source>
        <translation>Es necesario informar el layout a imprimir en el programa &quot;Parámetros Compra de Ganado&quot; - Pestaña &quot;Faena&quot; - &quot;Trazabilidad&quot; - &quot;Punto de Control&quot; - Campo &quot;Layout&quot; en &quot;Imprimir Etiqueta Trazabilidad Cuero </translation>
    </message>
    <message>
        <source>É necessário informar o layout a ser impresso no programa &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout Etiqueta Identificação!</source>
        <translation>Es necesario informar el layout a imprimir en el programa &quot;Parámetros Compra de Ganado&quot; - Pestaña &quot;Faena&quot; - &quot;Trazabilidad&quot; - &quot;Punto de Control&quot; - Campo &quot;Layout Etiqueta Identificación!</translation>
    </message>
    <message>
        <source>O Layout (%1) parametrizado nos Parâmetros de Compra Gado, encontrasse &quot;Inativo&quot;, alterar o Layout no cadastro de Parâmetros de Compra Gado!</source>
        <translation>¡El Layout (%1) parametrizado en los Parámetros de Compra Ganado se encuentra &quot;Inactivo&quot;, cambie el Layout en el registro de Parámetros de Compra Ganado!</translation>
    </message>
    <message>
        <source>É necessário informar o SQL para o Layout %1, informado em: &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout&quot; em &quot;Imprimir Etiqueta Rastreabilidade Couro!</source>
        <translation>Es necesario informar el SQL para el Layout %1, informado en: &quot;Parámetros Compra de Ganado&quot; - Pestaña &quot;Faena&quot; - &quot;Trazabilidad&quot; - &quot;Punto de Control&quot; - Campo &quot;Layout&quot; en &quot;Imprimir Etiqueta Trazabilidad Cuero!</translation>
    </message>
    <message>
        <source>É necessário informar o SQL para o Layout %1, informado em: &quot;Parâmetros Compra de Gado&quot; - Aba &quot;Abate&quot; - &quot;Rastreabilidade&quot; - &quot;Ponto de Controle&quot; - Campo &quot;Layout Etiqueta Identificação!</source>
        <translation>Es necesario informar el SQL para el Layout %1, informado en: &quot;Parámetros Compra de Ganado&quot; - Pestaña &quot;Faena&quot; - &quot;Trazabilidad&quot; - &quot;Punto de Control&quot; - Campo &quot;Layout Etiqueta Identificación!</translation>
    </message>
</context>
<context>
    <name>TF_PontoControleRastreabilidade1SelecionarEtiqueta</name>
    <message>
        <source>Selecionar a Etiqueta para Reimpressão</source>
        <translation>Seleccionar la Etiqueta para Reimpresión</translation>
    </message>
    <message>
        <source>Etiqueta Identificação</source>
        <translation>Etiqueta Identificación</translation>
    </message>
    <message>
        <source>Etiqueta Couro</source>
        <translation>Etiqueta Cuero</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TRelatorioOrdemCompra</name>
    <message>
        <source>A Cargo do Comprador</source>
        <translation>A Cargo del Comprador</translation>
    </message>
    <message>
        <source>A Cargo do Produtor</source>
        <translation>A Cargo del Productor</translation>
    </message>
    <message>
        <source>Morto</source>
        <translation>Muerto</translation>
    </message>
    <message>
        <source>Vivo</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Preços Negociados com Prazo Mínimo de %1 dias</source>
        <translation>Precios Negociados con Plazo Mínimo de %1 días</translation>
    </message>
    <message>
        <source>Preços Negociados</source>
        <translation>Precios Negociados</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>A Plazo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Excedido</source>
        <translation>Excedido</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Teléfono/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / I.E.</translation>
    </message>
    <message>
        <source>Ordem de Compra %1</source>
        <translation>Orden de Compra %1</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº %1</source>
        <translation>Orden de Compra Nº %1</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation>Asesor:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Transportadora:</source>
        <translation>Transportista:</translation>
    </message>
    <message>
        <source>Qtde. Veículos:</source>
        <translation>Cant. Vehículos:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <source>KM Total:</source>
        <translation>KM Total:</translation>
    </message>
    <message>
        <source>Observações Gerais</source>
        <translation>Observaciones Generales</translation>
    </message>
    <message>
        <source>Observações Recebimento</source>
        <translation>Observaciones de Recepción</translation>
    </message>
    <message>
        <source>Justificativa Negociação Acima da Tolerância da Tabela de Preços</source>
        <translation>Justificación de la Negociación por Encima de la Tolerancia de la Tabla de Precios</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Especie del Ganado</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Peso Promedio</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>Valor Pauta</translation>
    </message>
    <message>
        <source>Valor Arroba</source>
        <translation>Valor Arroba</translation>
    </message>
    <message>
        <source>Valor Item</source>
        <translation>Valor Ítem</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Tabela</source>
        <translation>Valor Tabla</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total Adiantamento</source>
        <translation>Total Anticipos</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Valor Negociado</source>
        <translation>Valor Negociado</translation>
    </message>
    <message>
        <source>Formas de Pagamento</source>
        <translation>Formas de Pago</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Vencimento Prev.</source>
        <translation>Vencimiento Prev.</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Página </source>
        <translation>Página </translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhe</name>
    <message>
        <source>Não há dados para impressão do relatório!</source>
        <translation>¡No hay datos para imprimir el informe!</translation>
    </message>
    <message>
        <source>Romaneio de Abate</source>
        <translation>Romaneo de faena</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.</source>
        <translation>¡Atención! No es posible modificar la información porque el lote ya fue liberado para la Facturación. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Quantidade maior que a permitida! </source>
        <translation>¡Cantidad mayor que la permitida! </translation>
    </message>
    <message>
        <source>Para alterar o Valor unitário, é necessário informar a Justificativa! </source>
        <translation>¡Para modificar el Valor unitario, es necesario informar la Justificación! </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Especie del Ganado</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Peso Promedio</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>Valor Pauta</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Comissão (%)</source>
        <translation>Comisión (%)</translation>
    </message>
    <message>
        <source>Situação Preço</source>
        <translation>Situación Precio</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Vencimento Previsto</source>
        <translation>Vencimiento Previsto</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Valor da Parcela</source>
        <translation>Valor de la Cuota</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
    <message>
        <source>Status Cx</source>
        <translation>Estado Caja</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Deduzir</source>
        <translation>Deducir</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Nome Banco</source>
        <translation>Nombre Banco</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Tipo Cuenta</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Habilitado União Européia</source>
        <translation>Habilitado Unión Europea</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Tip.</source>
        <translation>Tip.</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Faixa Idade</source>
        <translation>Franja Edad</translation>
    </message>
    <message>
        <source>Qtde. Acerto</source>
        <translation>Cant. Liquidación</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Desc. Funrural</source>
        <translation>Desc. Funrural</translation>
    </message>
    <message>
        <source>Espécie Nota</source>
        <translation>Especie Nota</translation>
    </message>
    <message>
        <source>Peso Fazenda</source>
        <translation>Peso Hacienda</translation>
    </message>
    <message>
        <source>Peso Fazenda Líquido</source>
        <translation>Peso Hacienda Neto</translation>
    </message>
    <message>
        <source>Rendimento Negociado</source>
        <translation>Rendimiento Negociado</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Negociado</source>
        <translation>Negociado</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Conferente</source>
        <translation>Verificador</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Peso Inicial</source>
        <translation>Peso Inicial</translation>
    </message>
    <message>
        <source>Peso Final</source>
        <translation>Peso Final</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Descuento</translation>
    </message>
    <message>
        <source>Alterado por</source>
        <translation>Modificado por</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota Entrada</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>ICMS Nota</source>
        <translation>ICMS Nota</translation>
    </message>
    <message>
        <source>Seq. Nota</source>
        <translation>Sec. Nota</translation>
    </message>
    <message>
        <source>Id Nota</source>
        <translation>Id Nota</translation>
    </message>
    <message>
        <source>Id Guia</source>
        <translation>Id Guía</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Número Guia</source>
        <translation>Número Guía</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>ICMS Pauta</source>
        <translation>ICMS Pauta</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation>Aprovechamiento</translation>
    </message>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Libre</translation>
    </message>
    <message>
        <source>Desconto Livre</source>
        <translation>Descuento Libre</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El Código seleccionado no es un ganadero válido! </translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Solicitar Monitoreo</translation>
    </message>
    <message>
        <source>Consultar Monitoramento</source>
        <translation>Consultar Monitoreo</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
        <translation>Tarjeta de Firma no Adjunta en el Registro del Ganadero</translation>
    </message>
    <message>
        <source>Cartão de Assinatura Expirado em </source>
        <translation>Tarjeta de Firma Vencida el </translation>
    </message>
    <message>
        <source>Cartão de Assinatura Anexado</source>
        <translation>Tarjeta de Firma Adjunta</translation>
    </message>
    <message>
        <source>Desfazer Vínculo</source>
        <translation>Deshacer Vínculo</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Vincular Recepción</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
        <translation>¡Operación no permitida! ¡Orden de Compra Liberada para Facturación!</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Cierra Orden Compra</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancela Aprobación</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Aprueba Orden Compra</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Deshacer cierre</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Deshacer cancelación</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Deshacer aprobación</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Carcaça 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <source>Carcaça 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Peso 2</source>
        <translation>Peso 2</translation>
    </message>
    <message>
        <source>Peso @</source>
        <translation>Peso @</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
        <translation>Existe(n) peso(s) divergente(s) entre el Pesaje y la Nota Fiscal de Entrada. ¿Desea actualizar?</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!</source>
        <translation>¡Operación no permitida! ¡Ya existe(n) liquidación(es) relacionada(s) a esta Orden de Compra!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.</source>
        <translation>¡Usuario sin permiso para modificar el Valor y el Plazo Negociado! Verifique los permisos en el registro de empleados.</translation>
    </message>
    <message>
        <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [%1]</source>
        <translation>Atención: ¡Alícuota de Comisión no registrada para la Especie! Verifique las Especies informadas en los ítems en el Tipo de Comisión [%1]</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este asesor ganadero se encuentra inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor valido! </source>
        <translation>¡El código seleccionado no es un asesor válido! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este ganadero se encuentra inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>Es necesario registrar un almacén del tipo &quot;Stock de Terceros&quot; para el ganadero %1 - %2</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>¡Atención! ¡Propiedad rural bloqueada!<byte value="xd"/>Motivo: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O Código selecionado não é um Funcionário Comprador válido! </source>
        <translation>¡El código seleccionado no es un empleado comprador válido! </translation>
    </message>
    <message>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este comprador se encuentra inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Responsável não encontrado, ou não cadastrado</source>
        <translation>Responsable no encontrado, o no registrado</translation>
    </message>
    <message>
        <source>Sigla não cadastrada ou inativa!!</source>
        <translation>¡¡Sigla no registrada o inactiva!!</translation>
    </message>
    <message>
        <source>Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia </source>
        <translation>¡Atención! El plazo de pago debe ser mayor o igual a 1 día </translation>
    </message>
    <message>
        <source>Informe o pecuarista!!</source>
        <translation>¡¡Informe el ganadero!!</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado! Verifique.</source>
        <translation>¡Tarjeta de Firma no Adjunta! Verifique.</translation>
    </message>
    <message>
        <source>Erro ao Carregar o Cartão de Assinatura!</source>
        <translation>¡Error al Cargar la Tarjeta de Firma!</translation>
    </message>
    <message>
        <source>Nome de arquivo inválido: %1</source>
        <translation>Nombre de archivo inválido: %1</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o arquivo %1.</source>
        <translation>Ningún programa abrió el archivo %1.</translation>
    </message>
    <message>
        <source>A pasta %1 não pode ser usada.</source>
        <translation>La carpeta %1 no puede ser usada.</translation>
    </message>
    <message>
        <source>Deseja desfazer o fechamento?</source>
        <translation>¿Desea deshacer el cierre?</translation>
    </message>
    <message>
        <source>Deseja fechar a ordem selecionada?</source>
        <translation>¿Desea cerrar la orden seleccionada?</translation>
    </message>
    <message>
        <source>É necessário cadastrar as Formas de Pagamento! </source>
        <translation>¡Es necesario registrar las Formas de Pago! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
        <translation>¡La suma de los Porcentajes de las Formas de Pago no alcanzó el 100%! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
        <translation>¡La suma de los Porcentajes de las Formas de Pago superó el 100%! </translation>
    </message>
    <message>
        <source>Deseja desfazer o cancelamento?</source>
        <translation>¿Desea deshacer la cancelación?</translation>
    </message>
    <message>
        <source>Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!</source>
        <translation>¡Atención! Existen Recepción de Ganado y/o Factura del Productor registradas para esta Orden de Compra; antes de Cancelar la Orden de Compra es necesario eliminar la Recepción y/o las Facturas.</translation>
    </message>
    <message>
        <source>Deseja cancelar a ordem selecionada?</source>
        <translation>¿Desea cancelar la orden seleccionada?</translation>
    </message>
    <message>
        <source>Deseja desfazer o calculo de acerto?</source>
        <translation>¿Desea deshacer el cálculo de liquidación?</translation>
    </message>
    <message>
        <source>Deseja calcular a ordem selecionada?</source>
        <translation>¿Desea calcular la orden seleccionada?</translation>
    </message>
    <message>
        <source>Deseja desfazer aprovação?</source>
        <translation>¿Desea deshacer la aprobación?</translation>
    </message>
    <message>
        <source>Deseja aprovar a ordem selecionada?</source>
        <translation>¿Desea aprobar la orden seleccionada?</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con los WebHooks </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo &quot;Nº. Monitoramento TAC&quot; </source>
        <translation>¡Atención! Es necesario informar el campo &quot;Nº. Monitoreo TAC&quot; </translation>
    </message>
    <message>
        <source>Usuário e Senha não conferem!</source>
        <translation>¡Usuario y Contraseña no coinciden!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação!</source>
        <translation>¡Usuario sin permiso para esta operación!</translation>
    </message>
    <message>
        <source>Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!</source>
        <translation>Operación no permitida. La orden de compra ya tiene recepción; elimine la recepción para modificarla.</translation>
    </message>
    <message>
        <source>Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.</source>
        <translation>¡Operación Cancelada! Falla al habilitar la Orden de Compra para modificación.</translation>
    </message>
    <message>
        <source>É necessário informar uma Justificativa para a inclusão do item!</source>
        <translation>¡Es necesario informar una Justificación para la inclusión del ítem!</translation>
    </message>
    <message>
        <source>Atenção! Não existe classificação pesagem para a Espécie Informada!</source>
        <translation>¡Atención! ¡No existe clasificación de pesaje para la Especie informada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Raça não informada! </source>
        <translation>ATENCIÓN: ¡Raza no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Espécie não informada! </source>
        <translation>ATENCIÓN: ¡Especie no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Quantidade não informada! </source>
        <translation>ATENCIÓN: ¡Cantidad no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Média de peso não informada! </source>
        <translation>ATENCIÓN: ¡Peso promedio no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Valor unitário não informado! </source>
        <translation>ATENCIÓN: ¡Valor unitario no informado! </translation>
    </message>
    <message>
        <source>Atenção: Raça não cadastrada!</source>
        <translation>Atención: ¡Raza no registrada!</translation>
    </message>
    <message>
        <source>Atenção: Espécie não cadastrada!</source>
        <translation>Atención: ¡Especie no registrada!</translation>
    </message>
    <message>
        <source>Atenção: A espécie informada já foi cadastrada para esta ordem de compra.</source>
        <translation>Atención: La especie informada ya fue registrada para esta orden de compra.</translation>
    </message>
    <message>
        <source>Atenção! Espécie %1-%2 não localizada na Tabela de Preço Originação %3 - %4</source>
        <translation>¡Atención! Especie %1-%2 no encontrada en la Tabla de Precios de Originación %3 - %4</translation>
    </message>
    <message>
        <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
        <translation>¡Atención! Especie no informada en &quot;Precios Negociados&quot;</translation>
    </message>
    <message>
        <source>Não existe Cota para esta data! </source>
        <translation>¡No existe Cupo para esta fecha! </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Vista permitido é %1</source>
        <translation>¡El valor supera el Cupo! El Valor al contado permitido es %1</translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Prazo permitido é %1</source>
        <translation>¡El valor supera el Cupo! El Valor a plazo permitido es %1</translation>
    </message>
    <message>
        <source>Atenção!! O Lote já foi encerrado.</source>
        <translation>¡¡Atención!! El Lote ya fue cerrado.</translation>
    </message>
    <message>
        <source>Atenção! Preços negociados não informados!</source>
        <translation>¡Atención! ¡Precios negociados no informados!</translation>
    </message>
    <message>
        <source>Espécie(s)</source>
        <translation>Especie(s)</translation>
    </message>
    <message>
        <source>Qtde Recebida</source>
        <translation>Cant. Recibida</translation>
    </message>
    <message>
        <source>Graxaria</source>
        <translation>Grasería</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Nota Fiscal de Entrada</source>
        <translation>Factura de Entrada</translation>
    </message>
    <message>
        <source>Clas.</source>
        <translation>Clas.</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <source>Tipif.</source>
        <translation>Tipif.</translation>
    </message>
    <message>
        <source>Desc(%)</source>
        <translation>Desc(%)</translation>
    </message>
    <message>
        <source>Qualid</source>
        <translation>Calid</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Ras.</source>
        <translation>Ras.</translation>
    </message>
    <message>
        <source>Espécie Pauta</source>
        <translation>Especie Pauta</translation>
    </message>
    <message>
        <source>Bônus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Peso Líq.(Kg)</source>
        <translation>Peso Neto(Kg)</translation>
    </message>
    <message>
        <source>Unit. Negociado</source>
        <translation>Unit. Negociado</translation>
    </message>
    <message>
        <source>Unit. Calculado</source>
        <translation>Unit. Calculado</translation>
    </message>
    <message>
        <source>Unit. Ajustado</source>
        <translation>Unit. Ajustado</translation>
    </message>
    <message>
        <source>Vlr.Funrural</source>
        <translation>Vlr.Funrural</translation>
    </message>
    <message>
        <source>% Esp.</source>
        <translation>% Esp.</translation>
    </message>
    <message>
        <source>% Total</source>
        <translation>% Total</translation>
    </message>
    <message>
        <source>Desc(Kg)</source>
        <translation>Desc(Kg)</translation>
    </message>
    <message>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Libera la Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <source>Desfaz Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Deshace la Liberación de la Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <source>Altera Escala do Abate</source>
        <translation>Modifica Escala de Faena</translation>
    </message>
    <message>
        <source>Esta Ordem de Compra já foi recebida.</source>
        <translation>Esta Orden de Compra ya fue recibida.</translation>
    </message>
    <message>
        <source>Caso deseje incluir um novo lote, faça através do programa </source>
        <translation>Si desea incluir un nuevo lote, hágalo a través del programa </translation>
    </message>
    <message>
        <source>Já existe um Lote Abate lançado para esta Ordem de Compra</source>
        <translation>Ya existe un Lote de Faena registrado para esta Orden de Compra</translation>
    </message>
    <message>
        <source>Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, através do programa </source>
        <translation>Si desea incluir un nuevo lote, solo será posible después de la Recepción del Ganado, a través del programa </translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation>¡Orden de compra facturada!</translation>
    </message>
    <message>
        <source>Informe a espécie corretamente !</source>
        <translation>¡Informe la especie correctamente!</translation>
    </message>
    <message>
        <source>Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui %1 dias de prazo e o Prazo Mínimo negociado é de %2 dias</source>
        <translation>¡Atención! Forma de pago no permitida. Esta forma de pago tiene %1 días de plazo y el plazo mínimo negociado es de %2 días</translation>
    </message>
    <message>
        <source>Atenção, Percentual é um campo necessário</source>
        <translation>Atención, el porcentaje es un campo obligatorio</translation>
    </message>
    <message>
        <source>Soma do Percentual não deve ultrapassar 100%</source>
        <translation>La suma de los porcentajes no debe superar el 100%</translation>
    </message>
    <message>
        <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
        <translation>¡La fecha de pago no puede ser anterior a la fecha de faena!</translation>
    </message>
    <message>
        <source>Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!</source>
        <translation>¡Para la cuenta contable %1 la fecha informada deberá ser mayor que %2 días! Por favor, verifique la configuración en los Parámetros Financieros, pestaña Vencimientos.</translation>
    </message>
    <message>
        <source>A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! </source>
        <translation>¡La fecha informada deberá ser mayor que %1 días! Por favor, verifique la configuración en los Parámetros Financieros, pestaña Vencimientos. </translation>
    </message>
    <message>
        <source>A forma de pagamento nao será gravada!</source>
        <translation>¡La forma de pago no será grabada!</translation>
    </message>
    <message>
        <source>Atenção, Espécie é um campo necessário</source>
        <translation>Atención, la especie es un campo obligatorio</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Total do Valor Adiantado:</source>
        <translation>Total del Valor Anticipado:</translation>
    </message>
    <message>
        <source>Total a Deduzir do Acerto Final:</source>
        <translation>Total a Deducir de la Liquidación Final:</translation>
    </message>
    <message>
        <source>Inclui Conta Bancária na Ordem de Compra</source>
        <translation>Incluye Cuenta Bancaria en la Orden de Compra</translation>
    </message>
    <message>
        <source>Exclui Conta Bancária da Ordem de Compra</source>
        <translation>Excluye Cuenta Bancaria de la Orden de Compra</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
        <translation>ATENCIÓN: ¡Es necesario deshacer las liquidaciones de esta Orden de Compra para incluir o modificar Anticipo(s)! </translation>
    </message>
    <message>
        <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
        <translation>¡Para ICMS de COMPRA, es necesario que los datos del Beneficiario estén completados correctamente! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATENCIÓN: ¡Banco Inexistente o no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATENCIÓN: ¡Nombre del Beneficiario no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Agencia del Beneficiario no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Cuenta Corriente del Beneficiario no informada! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Deseja incluir no cadastro de contas correntes?</source>
        <translation>¿Desea incluirla en el registro de cuentas corrientes?</translation>
    </message>
    <message>
        <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).</source>
        <translation>Este anticipo no puede excluirse, pues está vinculado a un Título a Pagar Pagado(Liquidado).</translation>
    </message>
    <message>
        <source>Titulo a Pagar Chave: </source>
        <translation>Título a Pagar Clave: </translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Modifica Título</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Genera Título</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de Título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O adiantamento foi excluído por outro usuário.</source>
        <translation>El anticipo fue excluido por otro usuario.</translation>
    </message>
    <message>
        <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
        <translation>¿Desea realmente excluir la cuenta bancaria del beneficiario seleccionada?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Bioma</source>
        <translation>Bioma</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Coordenadas Alteradas</source>
        <translation>Coordenadas Alteradas</translation>
    </message>
    <message>
        <source>Anotações</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Latitude Decimal</source>
        <translation>Latitud Decimal</translation>
    </message>
    <message>
        <source>Longitude Decimal</source>
        <translation>Longitud Decimal</translation>
    </message>
    <message>
        <source>ID SMBA</source>
        <translation>ID SMBA</translation>
    </message>
    <message>
        <source>Comercialização</source>
        <translation>Comercialización</translation>
    </message>
    <message>
        <source>Data Partida</source>
        <translation>Fecha Partida</translation>
    </message>
    <message>
        <source>Usuário Partida</source>
        <translation>Usuario Partida</translation>
    </message>
    <message>
        <source>Código Hash</source>
        <translation>Código Hash</translation>
    </message>
    <message>
        <source>Analise Cartográfica Complementar</source>
        <translation>Análisis Cartográfico Complementario</translation>
    </message>
    <message>
        <source>Analise Cartográfica Receber</source>
        <translation>Análisis Cartográfico Recibir</translation>
    </message>
    <message>
        <source>Arquivo Retorno NicePlanet</source>
        <translation>Archivo Retorno NicePlanet</translation>
    </message>
    <message>
        <source>É Necessário informar o número do car, verifique o cadastro da propriedade rural!</source>
        <translation>¡Es necesario informar el número del CAR, verifique el registro de la propiedad rural!</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
    </message>
    <message>
        <source>OC:</source>
        <translation>OC:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Data de Abate:</source>
        <translation>Fecha de Faena:</translation>
    </message>
    <message>
        <source>Curral:</source>
        <translation>Corral:</translation>
    </message>
    <message>
        <source>Estabelecimento:</source>
        <translation>Establecimiento:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>CG</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Banda Um</source>
        <translation>Media Res Uno</translation>
    </message>
    <message>
        <source>Kilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Banda Dois</source>
        <translation>Media Res Dos</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Classificação Kg</source>
        <translation>Clasificación Kg</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Quantidade de Animais</source>
        <translation>Cantidad de Animales</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>UF:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>OBS:</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Peso A</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Peso B</translation>
    </message>
    <message>
        <source>Peso Liquído</source>
        <translation>Peso Líquido</translation>
    </message>
    <message>
        <source>Qtd. de Animais:</source>
        <translation>Cant. de Animales:</translation>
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
        <translation>Promedio por cabeza @:</translation>
    </message>
    <message>
        <source>Média Kg:</source>
        <translation>Promedio Kg:</translation>
    </message>
    <message>
        <source>Qtd</source>
        <translation>Cant</translation>
    </message>
    <message>
        <source>Média@</source>
        <translation>Promedio@</translation>
    </message>
    <message>
        <source>Valor@</source>
        <translation>Valor@</translation>
    </message>
    <message>
        <source>Total@</source>
        <translation>Total@</translation>
    </message>
    <message>
        <source>Total Produto:</source>
        <translation>Total Producto:</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Total General:</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Valor T.</source>
        <translation>Valor T.</translation>
    </message>
    <message>
        <source>Total Romaneio</source>
        <translation>Total Romaneo</translation>
    </message>
    <message>
        <source>Condenados</source>
        <translation>Condenados</translation>
    </message>
    <message>
        <source>Media@</source>
        <translation>Promedio@</translation>
    </message>
    <message>
        <source>Total Condenados:</source>
        <translation>Total Condenados:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Nome Usuário:</source>
        <translation>Nombre Usuario:</translation>
    </message>
    <message>
        <source>Processo Interrompido</source>
        <translation>Proceso Interrumpido</translation>
    </message>
    <message>
        <source>Cancelar o Lote para o faturamento</source>
        <translation>Cancelar el Lote para la facturación</translation>
    </message>
    <message>
        <source>Retornar o Lote para o faturamento</source>
        <translation>Devolver el Lote para la facturación</translation>
    </message>
    <message>
        <source>Deseja liberar a ordem de compra para o faturamento?</source>
        <translation>¿Desea liberar la orden de compra para la facturación?</translation>
    </message>
    <message>
        <source>É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!</source>
        <translation>¡Es necesario informar el Valor de la Comisión para liberar la Orden de Compra para Facturación!</translation>
    </message>
    <message>
        <source>Deseja desfazer a liberação da ordem de compra para o faturamento?</source>
        <translation>¿Desea deshacer la liberación de la orden de compra para la facturación?</translation>
    </message>
    <message>
        <source>Operação não permitida! Não existe negociação de desconto cadastrada para a </source>
        <translation>¡Operación no permitida! No existe negociación de descuento registrada para la </translation>
    </message>
    <message>
        <source>Espécie: </source>
        <translation>Especie: </translation>
    </message>
    <message>
        <source>Classificação: </source>
        <translation>Clasificación: </translation>
    </message>
    <message>
        <source>Tipificação: </source>
        <translation>Tipificación: </translation>
    </message>
    <message>
        <source>Qualidade: </source>
        <translation>Calidad: </translation>
    </message>
    <message>
        <source>Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.</source>
        <translation>Existe Clasificación sin Valor Unitario informado o con Valor Unitario menor o igual a cero.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Espécie Nota Preenchida.</source>
        <translation>Existe Clasificación sin Especie de la Nota informada.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Espécie Pauta Preenchida.</source>
        <translation>Existe Clasificación sin Especie Pauta informada.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Desconto Preenchido.</source>
        <translation>Existe Clasificación sin Descuento informado.</translation>
    </message>
    <message>
        <source>Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.</source>
        <translation>Existe Clasificación sin Peso Neto informado o con Peso Neto menor o igual a cero.</translation>
    </message>
    <message>
        <source>Existe Espécie Pauta diferente da Espécie Abatida.</source>
        <translation>Existe Especie Pauta diferente de la Especie Faenada.</translation>
    </message>
    <message>
        <source>Tipificação das Pesagens não informada.</source>
        <translation>Tipificación de los Pesajes no informada.</translation>
    </message>
    <message>
        <source>Quantidades divergentes entre peso vivo e peso morto da Espécie </source>
        <translation>Cantidades divergentes entre peso vivo y peso muerto de la Especie </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Existe Curral não alocado para o Abate:</source>
        <translation>Existe Corral no asignado a la Faena:</translation>
    </message>
    <message>
        <source>Verifique a Escala do Abate!</source>
        <translation>¡Verifique la Escala de Faena!</translation>
    </message>
    <message>
        <source>Atenção!! </source>
        <translation>¡¡Atención!! </translation>
    </message>
    <message>
        <source>Este lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.</source>
        <translation>Este lote no puede liberarse para la facturación, pues no fue cerrado en la Faena.</translation>
    </message>
    <message>
        <source>É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!</source>
        <translation>¡Es necesario registrar la(s) forma(s) de pago de la Orden de Compra!</translation>
    </message>
    <message>
        <source>Não Existe Cota Cadastrada para esta Data!</source>
        <translation>¡No Existe Cuota Registrada para esta Fecha!</translation>
    </message>
    <message>
        <source>O Valor Negociado Ultrapassa o valor da cota </source>
        <translation>El Valor Negociado Supera el valor de la cuota </translation>
    </message>
    <message>
        <source>É Necessário Fazer a Liberação de Preço para este Lote!</source>
        <translation>¡Es Necesario Hacer la Liberación de Precio para este Lote!</translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é </source>
        <translation>¡El valor supera la Liberación de Precio! El Valor al Contado permitido es </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é </source>
        <translation>¡El valor supera la Liberación de Precio! El Valor a Plazo permitido es </translation>
    </message>
    <message>
        <source>Confirma o cancelamento do Lote </source>
        <translation>Confirma la cancelación del Lote </translation>
    </message>
    <message>
        <source>Confirma o retono do Lote </source>
        <translation>Confirma el retorno del Lote </translation>
    </message>
    <message>
        <source>Informe a Ordem de Recebimento!</source>
        <translation>¡Informe la Orden de Recepción!</translation>
    </message>
    <message>
        <source>Atenção! Não é possível alterar a negociação existem itens lançados!</source>
        <translation>¡Atención! No es posible modificar la negociación: existen ítems registrados!</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do Tipo </source>
        <translation>Es Necesario Registrar un Almacén del Tipo </translation>
    </message>
    <message>
        <source>Estoque de Terceiro</source>
        <translation>Stock de Terceros</translation>
    </message>
    <message>
        <source> para o Pecuarista </source>
        <translation> para el Ganadero </translation>
    </message>
    <message>
        <source>Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote Liberado para Faturamento!</source>
        <translation>¡Atención! Operación no permitida, los datos de la negociación no pueden modificarse con el Lote Liberado para Facturación!</translation>
    </message>
    <message>
        <source>Incluir Itens Tabela Desconto</source>
        <translation>Incluir Ítems Tabla de Descuento</translation>
    </message>
    <message>
        <source>Altera Itens Tabela Desconto</source>
        <translation>Modificar Ítems Tabla de Descuento</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe uma Solicitação Pendente</source>
        <translation>¡Operación no permitida! Ya existe una solicitud pendiente</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot; !</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaOperador</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Data Inválida!
Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Número Inválido!
Formato válido : 1.234,56</source>
        <translation>¡Número inválido!
Formato válido : 1.234,56</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Enviar E-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. </source>
        <translation>El archivo informado ya existe. </translation>
    </message>
    <message>
        <source>Deseja sobrescrever o arquivo existente?</source>
        <translation>¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>¡Error al Generar el Archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
    </message>
    <message>
        <source>Exportação concluída! </source>
        <translation>¡Exportación concluida! </translation>
    </message>
    <message>
        <source>Deseja visualizar a planilha?</source>
        <translation>¿Desea visualizar la planilla?</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.</translation>
    </message>
    <message>
        <source>Verifique se algum destes softwares estão instalado!</source>
        <translation>¡Verifique si alguno de estos programas está instalado!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Zorve - Sistemas Corporativos - RB</source>
        <translation>Zorve - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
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
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source> ZORVE - Sistemas Corporativos</source>
        <translation> ZORVE - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Consulta de Registro</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proseguir</translation>
    </message>
    <message>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Seleccione el estado del registro que desea consultar y haga clic en &quot;Proseguir&quot;.</translation>
    </message>
    <message>
        <source>Endereço referente ao CEP:</source>
        <translation>Dirección correspondiente al CEP:</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parametros NFE não configurado para a empresa</source>
        <translation>Parámetros NFE no configurados para la empresa</translation>
    </message>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Inicializando variables de entorno</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>Manager eDoc consultando Sefaz</translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>La conexión con eDoc falló</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analizando respuesta</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Respuesta: </translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>¿Desea efectuar una nueva consulta?</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Validando CEP...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>¡CEP no encontrado!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Elija la dirección y haga clic en &quot;Confirmar&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problema de comunicación con el WebService CEP. Verifique su conexión a Internet e intente consultar nuevamente.</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filtro5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>U_Periferico</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada "%1" não existe ou está indisponível.</source>
        <translation>El puerto de comunicación parametrizado "%1" no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.
¡Póngase en contacto con el soporte técnico!</translation>
    </message>
</context>
<context>
    <name>ValidaProcedenciaAssinatura</name>
    <message>
        <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
        <translation>¡Atención! No está permitido informar la procedencia %1 pues la orden de compra %2 posee recepción sin conferencia de firma o con la documentación rechazada.</translation>
    </message>
</context>
<context>
    <name>WS_CEP</name>
    <message>
        <source>Endereço do serviço de CEP não configurado.</source>
        <translation>Dirección del servicio de CEP no configurada.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Não foi possível imprimir em %1: %2</source>
        <translation>No se pudo imprimir en %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>nome de planilha inválido: %1</source>
        <translation>nombre de hoja inválido: %1</translation>
    </message>
</context>
<context>
    <name>report::PreparedReport</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>secret</name>
    <message>
        <source>A chave dos segredos não está configurada: a variável %1 deve indicar o arquivo da chave.</source>
        <translation>La clave de los secretos no está configurada: la variable %1 debe indicar el archivo de la clave.</translation>
    </message>
    <message>
        <source>Não foi possível cifrar o segredo.</source>
        <translation>No fue posible cifrar el secreto.</translation>
    </message>
    <message>
        <source>Não foi possível decifrar o segredo %1: a chave não é a que o cifrou ou o valor gravado foi alterado.</source>
        <translation>No fue posible descifrar el secreto %1: la clave no es la que lo cifró o el valor grabado fue alterado.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a cifra dos segredos.</source>
        <translation>No fue posible iniciar el cifrado de los secretos.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo da chave dos segredos %1: %2</source>
        <translation>No fue posible leer el archivo de la clave de los secretos %1: %2</translation>
    </message>
    <message>
        <source>O arquivo da chave dos segredos %1 não contém uma chave válida (32 bytes em base64).</source>
        <translation>El archivo de la clave de los secretos %1 no contiene una clave válida (32 bytes en base64).</translation>
    </message>
    <message>
        <source>O arquivo da chave dos segredos %1 não é um arquivo comum.</source>
        <translation>El archivo de la clave de los secretos %1 no es un archivo común.</translation>
    </message>
    <message>
        <source>O arquivo da chave dos segredos %1 pode ser lido por outros usuários; só o dono pode ter acesso a ele (chmod 600).</source>
        <translation>El archivo de la clave de los secretos %1 puede ser leído por otros usuarios; solo el dueño puede tener acceso a él (chmod 600).</translation>
    </message>
    <message>
        <source>O segredo %1 está gravado sem cifra; execute scripts/db-build para cifrá-lo.</source>
        <translation>El secreto %1 está grabado sin cifrar; ejecute scripts/db-build para cifrarlo.</translation>
    </message>
</context>
<context>
    <name>TConexao</name>
    <message>
        <source>Identificador de integração &quot;%1&quot; não é um número inteiro.</source>
        <translation>El identificador de integración &quot;%1&quot; no es un número entero.</translation>
    </message>
</context>
<context>
    <name>TOrdemCompraAnimais</name>
    <message>
        <source>Ordem de Compra Animais não foi encontrada, Verifique.</source>
        <translation>No se encontró la Orden de Compra de Animales, verifique.</translation>
    </message>
</context>
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>Resposta do SMGEO fora do formato esperado.</source>
        <translation>Respuesta del SMGEO fuera del formato esperado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>Recurso %1 não parametrizado na KorbinelAPI! Por farvor verifique</source>
        <translation>¡Recurso %1 no parametrizado en la KorbinelAPI! Por favor verifique</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>URL de la API no informada.</translation>
    </message>
    <message>
        <source>JSON de Envio está vazio.</source>
        <translation>El JSON de envío está vacío.</translation>
    </message>
    <message>
        <source>Autenticação SMGEO - %1</source>
        <translation>Autenticación SMGEO - %1</translation>
    </message>
    <message>
        <source>Pecuarista não encontrado para este domínio!</source>
        <translation>¡Ganadero no encontrado para este dominio!</translation>
    </message>
    <message>
        <source>Propriedade Rural não encontrado para este domínio!</source>
        <translation>¡Propiedad rural no encontrada para este dominio!</translation>
    </message>
    <message>
        <source>Operação realizada com sucesso!</source>
        <translation>¡Operación realizada con éxito!</translation>
    </message>
    <message>
        <source>Monitoramento não localizado!</source>
        <translation>¡Monitoreo no localizado!</translation>
    </message>
    <message>
        <source>Monitoramento Propriedade Rural - CAR não Informado</source>
        <translation>Monitoreo Propiedad Rural - CAR no informado</translation>
    </message>
    <message>
        <source>Vínculo não localizado para a propriedade CAR %1</source>
        <translation>Vínculo no localizado para la propiedad CAR %1</translation>
    </message>
    <message>
        <source>CPF não Informado</source>
        <translation>CPF no informado</translation>
    </message>
    <message>
        <source>Pecuarista não localizado!</source>
        <translation>¡Ganadero no localizado!</translation>
    </message>
    <message>
        <source>Listar Pecuarista - %1 - CPF: %2</source>
        <translation>Listar Ganadero - %1 - CPF: %2</translation>
    </message>
    <message>
        <source>Propriedade não encontrada para o car %1! Por forvor verifique</source>
        <translation>¡Propiedad no encontrada para el CAR %1! Por favor verifique</translation>
    </message>
</context>
<context>
    <name>TFMXUtils</name>
    <message>
        <source>&apos;%1&apos; não é um valor hexadecimal válido</source>
        <translation>&apos;%1&apos; no es un valor hexadecimal válido</translation>
    </message>
</context>
<context>
    <name>TFMXAutenticacao</name>
    <message>
        <source>Atenção! URL não informada na API ECOTRACE</source>
        <translation>¡Atención! URL no informada en la API ECOTRACE</translation>
    </message>
</context>
<context>
    <name>TFMXRecursosAPI</name>
    <message>
        <source>%1 , Recurso não encontrado/não cadastrado</source>
        <translation>%1 , Recurso no encontrado/no registrado</translation>
    </message>
</context>
<context>
    <name>TFMXEcoTrace</name>
    <message>
        <source>Socket Error - Servidor não Localizado</source>
        <translation>Socket Error - Servidor no localizado</translation>
    </message>
    <message>
        <source>Resposta da autenticação sem &quot;token&quot;: %1</source>
        <translation>Respuesta de la autenticación sin &quot;token&quot;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>Autenticação falhou: %1</source>
        <translation>La autenticación falló: %1</translation>
    </message>
    <message>
        <source>Autenticação falhou. Código: %1 Mensagem:  Erro desconhecido</source>
        <translation>La autenticación falló. Código: %1 Mensaje:  Error desconocido</translation>
    </message>
    <message>
        <source>Autenticação falhou. Código: %1 Mensagem: %2</source>
        <translation>La autenticación falló. Código: %1 Mensaje: %2</translation>
    </message>
    <message>
        <source>Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, contacte o Setor de TI!</source>
        <translation>¡No fue posible cerrar la Escala de Faena porque hubo una falla en la comunicación! ¡Por favor, contacte al Sector de TI!</translation>
    </message>
    <message>
        <source>O Serviço (%1) falhou. Código: %2 Mensagem: Erro desconhecido</source>
        <translation>El Servicio (%1) falló. Código: %2 Mensaje: Error desconocido</translation>
    </message>
    <message>
        <source>O Serviço (%1) falhou. Código: %2 Mensagem: %3</source>
        <translation>El Servicio (%1) falló. Código: %2 Mensaje: %3</translation>
    </message>
    <message>
        <source>Resposta sem o código de barras: %1</source>
        <translation>Respuesta sin el código de barras: %1</translation>
    </message>
    <message>
        <source>Escala de abate sem o conjunto de notas fiscais.</source>
        <translation>Escala de faena sin el conjunto de facturas.</translation>
    </message>
</context>
<context>
    <name>TF_JustificativaOrdemCompraGado</name>
    <message>
        <source>Justificativa Ordem de Compra Gado</source>
        <translation>Justificación Orden de Compra de Ganado</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Informe a justificativa por modificar o valor unitário</source>
        <translation>Informe la justificación por modificar el valor unitario</translation>
    </message>
    <message>
        <source>É necessário informar a Justificativa! </source>
        <translation>¡Es necesario informar la Justificación! </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraJustificativaPreco</name>
    <message>
        <source>Justifique Negociação Acima da Tabela de Preços</source>
        <translation>Justifique la Negociación por Encima de la Tabla de Precios</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraItens</name>
    <message>
        <source>Itens da Compra de Gado</source>
        <translation>Ítems de la Compra de Ganado</translation>
    </message>
    <message>
        <source>Pesquisa Raça</source>
        <translation>Busca Raza</translation>
    </message>
    <message>
        <source>Pesquisa Espécie</source>
        <translation>Busca Especie</translation>
    </message>
    <message>
        <source>A vista</source>
        <translation>Al contado</translation>
    </message>
    <message>
        <source>A prazo</source>
        <translation>A plazo</translation>
    </message>
    <message>
        <source>Comissáo (%)</source>
        <translation>Comisión (%)</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Peso Promedio</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraItens</name>
    <message>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡Esta especie %1 está desactivada en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
        <translation>¡Atención! Especie no informada en &quot;Precios Negociados&quot;</translation>
    </message>
</context>
<context>
    <name>TF_DisponibilidadeCaixaDetalhe</name>
    <message>
        <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
        <translation>Detalles de la disponibilidad de caja para los próximos 7 días hábiles</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha base</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Valor a pagar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Caja prevista</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Valor comprado</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Valor facturado</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total a pagar</translation>
    </message>
    <message>
        <source>Realizado </source>
        <translation>Realizado </translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja disponible</translation>
    </message>
    <message>
        <source>A Data Base não pode ser menor que a data de hoje!</source>
        <translation>¡La fecha base no puede ser anterior a la fecha de hoy!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraFecharPrevisaoEscala</name>
    <message>
        <source>Fechar Previsão de Abate</source>
        <translation>Cerrar Previsión de Faena</translation>
    </message>
    <message>
        <source>&amp;Fechar Escala</source>
        <translation>&amp;Cerrar Escala</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>É Necessário informar a Data do Abate!</source>
        <translation>¡Es necesario informar la Fecha de Faena!</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Cerrar Previsión Faena</translation>
    </message>
    <message>
        <source>Deseja Fechar a Previsão da Escala de Abate?</source>
        <translation>¿Desea cerrar la Previsión de la Escala de Faena?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Previsão da Escala de Abate?</source>
        <translation>¿Desea reabrir la Previsión de la Escala de Faena?</translation>
    </message>
    <message>
        <source>Não possui ordem de compra para esta data informada!</source>
        <translation>¡No hay orden de compra para la fecha informada!</translation>
    </message>
    <message>
        <source>É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! </source>
        <translation>¡Es necesario que todas las Órdenes de Compra estén cerradas, aprobadas o recibidas! </translation>
    </message>
    <message>
        <source>Não é permitido reabrir a previsão de abate, pois a escala já está fechada! </source>
        <translation>¡No se permite reabrir la previsión de faena, pues la escala ya está cerrada! </translation>
    </message>
    <message>
        <source>Erro ao Fechar Escala: </source>
        <translation>Error al cerrar la escala: </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraReprogramar</name>
    <message>
        <source>Reprogramar para Nova Data de Abate</source>
        <translation>Reprogramar para Nueva Fecha de Faena</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reprogramar</translation>
    </message>
    <message>
        <source>Nova Data de Abate</source>
        <translation>Nueva Fecha de Faena</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Fecha Embarque</translation>
    </message>
    <message>
        <source>É obrigatório informar a Nova Data de Abate!</source>
        <translation>¡Es obligatorio informar la Nueva Fecha de Faena!</translation>
    </message>
    <message>
        <source>A Nova Data de Abate não pode ser menor que HOJE!</source>
        <translation>¡La Nueva Fecha de Faena no puede ser anterior a HOY!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Data Embarque!</source>
        <translation>¡Es obligatorio informar la Fecha Embarque!</translation>
    </message>
    <message>
        <source>A Data Embarque não pode ser menor que HOJE!</source>
        <translation>¡La Fecha Embarque no puede ser anterior a HOY!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Abate da Ordem de Compra já foi iniciado!</source>
        <translation>¡Operación no permitida! La Faena de la Orden de Compra ya fue iniciada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!</source>
        <translation>¡Operación no permitida! La Negociación Mercado Futuro ya fue aceptada por el productor!</translation>
    </message>
    <message>
        <source>Deseja mover a ordem de compra para nova data informada?</source>
        <translation>¿Desea mover la orden de compra a la nueva fecha informada?</translation>
    </message>
    <message>
        <source>Falha ao Reprogramar a Ordem de Compra!&#xd;Erro: </source>
        <translation>¡Falla al reprogramar la Orden de Compra!&#xd;Error: </translation>
    </message>
</context>
<context>
    <name>TF_Pesquisa5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraPesquisa</name>
    <message>
        <source>Pesquisa Ordem de Compra</source>
        <translation>Búsqueda de Orden de Compra</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Número OC</source>
        <translation>Número OC</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Asesor</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) Título(s)!</translation>
    </message>
    <message>
        <source>Não existe Pagamento nesta data!</source>
        <translation>¡No existe Pago en esta fecha!</translation>
    </message>
    <message>
        <source>Não existe pagamento para o título </source>
        <translation>No existe pago para el título </translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <source>&amp;Recibo</source>
        <translation>&amp;Recibo</translation>
    </message>
    <message>
        <source>Imprime o recibo de pagamento</source>
        <translation>Imprime el recibo de pago</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pesquisa (F9)</source>
        <translation>Buscar (F9)</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Pecuarista OC</source>
        <translation>Ganadero OC</translation>
    </message>
    <message>
        <source>Pecuarista Nota</source>
        <translation>Ganadero Nota</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Buscar asesores</translation>
    </message>
    <message>
        <source>Pesquisa pecuaristas</source>
        <translation>Buscar ganaderos</translation>
    </message>
    <message>
        <source>Selecionar Data</source>
        <translation>Seleccionar Fecha</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <source>Vencto Original</source>
        <translation>Vencto. Original</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <source>Banco Pagamento</source>
        <translation>Banco Pago</translation>
    </message>
    <message>
        <source>Agência Pagamento</source>
        <translation>Agencia Pago</translation>
    </message>
    <message>
        <source>Conta Corrente Pagamento</source>
        <translation>Cuenta Corriente Pago</translation>
    </message>
    <message>
        <source>Documento Pagamento</source>
        <translation>Documento Pago</translation>
    </message>
    <message>
        <source>No. Ordem Venda</source>
        <translation>No. Orden de Venta</translation>
    </message>
    <message>
        <source>No. Referência Frigorífico</source>
        <translation>No. Referencia Frigorífico</translation>
    </message>
    <message>
        <source>No. Frigorífico Cliente</source>
        <translation>No. Frigorífico Cliente</translation>
    </message>
    <message>
        <source>O conteúdo &quot;%1&quot; não é um número válido para o campo %2.</source>
        <translation>El contenido &quot;%1&quot; no es un número válido para el campo %2.</translation>
    </message>
    <message>
        <source>O conteúdo &quot;%1&quot; não é uma data válida (dd/mm/aaaa) para o campo %2.</source>
        <translation>El contenido &quot;%1&quot; no es una fecha válida (dd/mm/aaaa) para el campo %2.</translation>
    </message>
    <message>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Listado de Títulos a Pagar</translation>
    </message>
    <message>
        <source>ZORVE - Sistemas Corporativos</source>
        <translation>ZORVE - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Emp.</source>
        <translation>Emp.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculadas</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Localizar informações - Use F9</source>
        <translation>Localizar informaciones - Use F9</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>¡Fecha de emisión no permitida!</translation>
    </message>
    <message>
        <source> Informe uma data entre %1 e %2</source>
        <translation> Informe una fecha entre %1 y %2</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! Por favor, verifique.</translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>¡La matrícula informada no pertenece a la misma empresa del título!</translation>
    </message>
    <message>
        <source>Data vencimento maior que %1 dias!</source>
        <translation>¡Fecha de vencimiento mayor que %1 días!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATENCIÓN: ¡Este proveedor está inactivo!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation>¡Es necesario informar el contrato!</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>¡Empresa no permitida para este usuario! </translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>¡Lugar de cobro no permitido para este usuario! </translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>Se informó un descuento para este título pero no la fecha límite del descuento. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>¡Atención! El beneficiario no puede cambiarse con el título aprobado; si es necesario, deshaga la aprobación.</translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>¡Atención! Los títulos de origen Notas de Entrada, Contratos, Anticipos y Conversión solo pueden excluirse en sus respectivas pantallas.</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>¡Atención! No se permite excluir un título ya aprobado.</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>¡Atención! No se permite excluir un título ya visado.</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>¡Atención! No se permite excluir un título rechazado.</translation>
    </message>
    <message>
        <source>Usuário não possui direitos para alterar este vencimento !</source>
        <translation>¡El usuario no tiene derechos para cambiar este vencimiento!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraPesquisa</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor válido! </source>
        <translation>¡El código seleccionado no es un asesor válido! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El código seleccionado no es un ganadero válido! </translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation>Vr. Original</translation>
    </message>
    <message>
        <source>Vr. Aberto</source>
        <translation>Vr. Abierto</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Vr. Actualizado</translation>
    </message>
    <message>
        <source>Vr.Pago</source>
        <translation>Vr. Pagado</translation>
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
        <translation> &amp;Anexos</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
        <translation>¡ATENCIÓN! La Nota Fiscal seleccionada no tiene adjuntos.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Compensado</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Reembolsado</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Valor Adiantamento</source>
        <translation>Valor Anticipo</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Detalle de Título a Pagar</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerar Cuotas</translation>
    </message>
    <message>
        <source>Gera as parcelas do Título</source>
        <translation>Genera las cuotas del título</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Notas de Entradas</source>
        <translation>Notas de Entrada</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contratos</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Otros Gastos</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Previsiones</translation>
    </message>
    <message>
        <source>Acadêmico</source>
        <translation>Académico</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Folha Pagamento</source>
        <translation>Planilla de Sueldos</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Agr&amp;ega</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Elimi&amp;na</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Historial de Pagos</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>&amp;Vencimientos</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>Historial Cancelación PagFor</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Títulos de Anticipo</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Hist. Cancelación Baja</translation>
    </message>
    <message>
        <source>Histórico Aprovação</source>
        <translation>Historial de Aprobación</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Multa %</source>
        <translation>Multa %</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Mora Diária %</source>
        <translation>Mora Diaria %</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Valor Intereses</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Descuento Diario</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Tasa de Boleto</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Banco Portador</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Cotización del Día</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redireccionamiento</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación Pago Electrónico</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATENCIÓN: ¡Ya se hizo un pedido de cheque para este título!</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>¡Las notas relacionadas al título serán eliminadas!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>¿Confirma la eliminación?</translation>
    </message>
    <message>
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>¡El número del título debe ser informado!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que %1 dias!</source>
        <translation>¡El plazo de vencimiento debe ser mayor que %1 días!</translation>
    </message>
    <message>
        <source>adicionar</source>
        <translation>agregar</translation>
    </message>
    <message>
        <source>alterar</source>
        <translation>modificar</translation>
    </message>
    <message>
        <source>excluir</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera de Títulos Aprobados o Visados!</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATENCIÓN: ¡La fecha límite del descuento no puede ser mayor que la fecha de vencimiento del título!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Proveedor bloqueado</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Moneda inválida</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Conversão: %1</source>
        <translation>Conversión: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Valor: %1</source>
        <translation>Valor: %1</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Esp</source>
        <translation>Esp</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número título</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Partida Presupuestaria</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Distribuir</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>O total do rateio custo ( %1 ) não confere com o 
valor do título ( %2 ) !</source>
        <translation>¡El total del prorrateo de costo ( %1 ) no coincide con el 
valor del título ( %2 ) !</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>A Distribuir</translation>
    </message>
    <message>
        <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
        <translation>¡Atención! ¡Faltan %1 por distribuir en el cálculo de los costos!</translation>
    </message>
    <message>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>¡Compromiso inexistente o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>¡Cuenta Contable inexistente o no permitida para el usuario!</translation>
    </message>
    <message>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>¡Objeto de Costo no permitido para el usuario u Objeto de Costo no configurado para la cuenta, verifique en el Plan de Cuentas Unificado, pestaña Objeto Costo!</translation>
    </message>
    <message>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>¡Objeto de Costo inexistente o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>¡Compromiso no registrado o no permitido para el objeto de costo!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>¡Cuenta Contable no registrada o no permitida para el objeto de costo!</translation>
    </message>
    <message>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>¡Objeto de Costo no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo de compromiso del tipo &apos;Gastos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>¡Operación no permitida! ¡Para ajustar la Distribución Financiera de Títulos originados de Notas de Entrada, es necesario ajustar la Distribución Financiera de la Nota!</translation>
    </message>
    <message>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
        <translation>¿Desea incluir la Distribución Financiera con base en la Tabla %1?</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Ocorrência !</source>
        <translation>¡El usuario no tiene permiso para excluir la Ocurrencia!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
        <translation>¡Operación no permitida! El usuario &quot;%1&quot; no tiene permiso en la Ocurrencia a pagar. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
        <translation>¡Operación no permitida! La Ocurrencia pertenece a la Ocurrencia de Logística (%1). Por favor, excluya por la pantalla de Ocurrencia de Logística.</translation>
    </message>
    <message>
        <source>Por Favor informe o Complemento!</source>
        <translation>¡Por favor informe el Complemento!</translation>
    </message>
    <message>
        <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
        <translation>Operación no Permitida. La Ocurrencia fue generada automáticamente según la Regla de Vencimiento en días Fijos. Por favor verifique.</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>¡Exclusión No Permitida! Las instrucciones configuradas para actualizar datos del título deben excluirse según su orden de creación: la última creada debe ser la primera excluida.</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>¡El valor debe ser digitado!</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Cierre de Cambio</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Agrega un adjunto</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Emissão :</source>
        <translation>Emisión :</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Estorno</source>
        <translation>Reversión</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Elimina el adjunto</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Imprime Histórico Pagamento</source>
        <translation>Imprime el historial de pagos</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Modifica el adjunto</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
    <message>
        <source>N° Título:</source>
        <translation>N° Título:</translation>
    </message>
    <message>
        <source>Não há Dados para Imprimir! </source>
        <translation>¡No hay datos para imprimir! </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es obligatorio adjuntar un archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es obligatorio informar la descripción del archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Vencimento:</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Número Pagamento</source>
        <translation>Número Pago</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Fecha Liquidación</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total Pagado</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Banco Fornecedor</source>
        <translation>Banco Proveedor</translation>
    </message>
    <message>
        <source>Agencia Fornecedor</source>
        <translation>Agencia Proveedor</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>CC Fornecedor</source>
        <translation>CC Proveedor</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Valor Cartera</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>¡CNPJ del Beneficiario inválido!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>¡CPF del Beneficiario inválido!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>El tipo de clave está marcado, es necesario informar la clave pix.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto</source>
        <translation>El formato del Tipo Clave E-mail es incorrecto</translation>
    </message>
    <message>
        <source>Favor verificar.</source>
        <translation>Favor verificar.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
        <translation>¡El Tipo Clave CPF/CNPJ debe tener 11 o 14 caracteres!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.</source>
        <translation>Los Campos: Tipo de Clave, Clave Pix, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 45.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.</source>
        <translation>Los Campos: Tipo de Clave, Clave Pix y Tipo de servicio son obligatorios para la modalidad 45.</translation>
    </message>
    <message>
        <source>Favor Verificar!</source>
        <translation>¡Favor Verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.</source>
        <translation>Los Campos: Pix QR-CODE, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 47.</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.</source>
        <translation>Los Campos: Pix QR-CODE y Tipo de servicio son obligatorios para la modalidad 47.</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>¡El valor a pagar no puede ser mayor que el valor del título!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>¡Atención! El valor abierto del título es diferente del valor de la línea digitable del Boleto. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(</source>
        <translation>¡Atención! La Cuenta Corriente informada(</translation>
    </message>
    <message>
        <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>) tiene caracteres especiales. ¡Verifique el registro de Entidades!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>¡Es necesario informar el Banco! </translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del mismo banco</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas de bancos diferentes</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del banco 409-Unibanco!.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>¡Atención! Es obligatorio informar el código de barras. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>¡Atención! Es obligatorio informar la fecha de vencimiento. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>¡Atención! Es obligatorio informar la fecha de pago. Por favor verifique.</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>¡Informe el Proveedor!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>¡Beneficiario inválido, o no activo en el Sistema!</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGado</name>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>¡Atención! El tipo de ocurrencia informado debe deducir de la liquidación. Por favor verifique</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por &quot;Crahá&quot;, não é possível utilizar o &quot;Controle Desclassificação por Banda&quot;!</source>
        <translation>¡Atención! Cuando el Método de Identificación del animal en la Trazabilidad es por &quot;Credencial&quot;, no es posible utilizar el &quot;Control de Descalificación por Media Canal&quot;!</translation>
    </message>
    <message>
        <source>Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.</source>
        <translation>¡Atención! No puede activar la generación de Fundepec y Fundeinfra al mismo tiempo. ¡Desactive una opción!.</translation>
    </message>
    <message>
        <source>Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento</source>
        <translation>¡Atención! Informe la Forma de Control de Cambio de Precios en la Liquidación - Pestaña Facturación</translation>
    </message>
    <message>
        <source>Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de Controle - Ponto de Controle #1</source>
        <translation>¡Atención! Informe la Tolerancia para Descalificación por Edad - Pestaña Faena - Trazabilidad - Punto de Control - Punto de Control #1</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>¡Atención! Informe el Código de la Ocurrencia TFSA en la Liquidación - Pestaña Facturación / TFSA</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>¡Atención! Informe el Código de la Moneda TFSA en la Liquidación - Pestaña Facturación / TFSA</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.</source>
        <translation>¡Atención! Informe el Local de Recepción de Animales - Pestaña Faena / Escala.</translation>
    </message>
    <message>
        <source>Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.</source>
        <translation>¡Atención! El Local de Recepción de Animales - Pestaña Faena / Escala - no puede tener menos de 5 caracteres.</translation>
    </message>
    <message>
        <source>Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Funrural inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Transferencia inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Compra inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Anticipo ICMS inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! </source>
        <translation>¡Como utiliza Direccionamiento en la Clasificación Final, el Almacén Estándar debe ser informado! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Mínimo! </source>
        <translation>¡Es necesario informar un valor para el RCM Mínimo! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Máximo! </source>
        <translation>¡Es necesario informar un valor para el RCM Máximo! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Mínimo! </source>
        <translation>¡Es necesario informar una alícuota para el Índice de Bonificación Mínimo! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Máximo! </source>
        <translation>¡Es necesario informar una alícuota para el Índice de Bonificación Máximo! </translation>
    </message>
    <message>
        <source>O campo &quot;Forma de Impressão Etiqueta&quot; deve conter algum dos seguintes valores:&#xd;-&gt; Única&#xd;
-&gt; Traseiro/Dianteiro&#xd;-&gt; Traseiro/PA/Dianteiro</source>
        <translation>El campo &quot;Forma de Impresión Etiqueta&quot; debe contener alguno de los siguientes valores:&#xd;-&gt; Única&#xd;
-&gt; Trasero/Delantero&#xd;-&gt; Trasero/PA/Delantero</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Categoria A Prazo</source>
        <translation>Categoría A Plazo</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Facturación Entrada - Grupo Categoría - Campo A Plazo. </translation>
    </message>
    <message>
        <source>Categoria A Vista</source>
        <translation>Categoría Al Contado</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Facturación Entrada - Grupo Categoría - Al Contado. </translation>
    </message>
    <message>
        <source>Categoria de Devolução</source>
        <translation>Categoría de Devolución</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Devolución - Grupo Categoría - NF Entrada. </translation>
    </message>
    <message>
        <source> Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique</source>
        <translation> ¡Ya registrada en la Tabla de Parámetros de Naturaleza de Operación! Por Favor Verifique</translation>
    </message>
    <message>
        <source>Categoria a Prazo informada não está ativa! </source>
        <translation>¡La Categoría a Plazo informada no está activa! </translation>
    </message>
    <message>
        <source>Categoria a Vista informada não está ativa! </source>
        <translation>¡La Categoría al Contado informada no está activa! </translation>
    </message>
    <message>
        <source>Categoria de Complemento informada não está ativa! </source>
        <translation>¡La Categoría de Complemento informada no está activa! </translation>
    </message>
    <message>
        <source>Categoria de Devolução de Entrada informada não está ativa! </source>
        <translation>¡La Categoría de Devolución de Entrada informada no está activa! </translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>¡Tipo de Impuesto Funrural/Descuentos no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto Funrural/Descuentos no es de tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>¡Tipo de Impuesto Contribución Previsional no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto Contribución Previsional no es de tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>¡Tipo de Impuesto GILRAT no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto GILRAT no es de tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>¡Tipo de Impuesto SENAR no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto SENAR no es de tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>¡Tipo de Impuesto inválido !</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida Nota Entrada não cadastrada!</source>
        <translation>¡Atención Unidad de Medida Nota de Entrada no registrada!</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!</source>
        <translation>¡Atención Unidad de Medida no permitida para la Facturación de Entrada de Materia Prima!</translation>
    </message>
    <message>
        <source>É Necessário Informar um Percentual de Desconto para o Acerto!</source>
        <translation>¡Es Necesario Informar un Porcentaje de Descuento para la Liquidación!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma quantidade de dias para Validade!</source>
        <translation>¡Es Necesario Informar una cantidad de días de Validez!</translation>
    </message>
    <message>
        <source>Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo Quatro!</source>
        <translation>¡No está Permitido marcar los Cinco resúmenes de Faena, debido a la Disposición de Pantalla, Marque como Máximo Cuatro!</translation>
    </message>
    <message>
        <source>É Necessário Marcar ao Menos um Resumo de Abate!</source>
        <translation>¡Es Necesario Marcar al Menos un Resumen de Faena!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.</source>
        <translation>¡ATENCIÓN! El Rendimiento Estándar de la Canal deberá ser mayor que 0 (Cero). Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique.</source>
        <translation>¡Operación no permitida! Se marcó el campo Informar Animales Muertos en la Liquidación y no se informaron todos los datos del Destino y la Calidad. Por favor verifique.</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundepec!</source>
        <translation>¡Es necesario informar la Descripción del Campo Fundepec!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundepec!</source>
        <translation>¡Es necesario informar la Alícuota Fundepec!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundepec!</source>
        <translation>¡Es necesario informar el Tipo de Impuesto Fundepec!</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundeinfra!</source>
        <translation>¡Es necesario informar la Descripción del Campo Fundeinfra!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundeinfra!</source>
        <translation>¡Es necesario informar la Alícuota Fundeinfra!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundeinfra!</source>
        <translation>¡Es necesario informar el Tipo de Impuesto Fundeinfra!</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>¡Atención! El Porcentaje del Funrural Persona Física es diferente del Total de Porcentaje de la Composición de la Alícuota - Pestaña Facturación - Funrural - Composición Alícuota</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>¡Atención! El Porcentaje del Funrural Persona Jurídica es diferente del Total de Porcentaje de la Composición de la Alícuota - Pestaña Facturación - Funrural - Composición Alícuota</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>¡Tipo de Impuesto Contribución Previsional no puede ser Igual al Tipo de Impuesto Funrural! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.</source>
        <translation>¡Tipo de Impuesto GILRAT no puede ser igual al Tipo de Impuesto Contribución Previsional! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>¡Tipo de Impuesto GILRAT no puede ser Igual al Tipo de Impuesto Funrural! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.</source>
        <translation>¡Tipo de Impuesto SENAR no puede ser igual al Tipo de Impuesto GILRAT! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>¡Tipo de Impuesto SENAR no puede ser Igual al Tipo de Impuesto Funrural! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Api de Clasificación Automatizada de Canales. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>¡Atención! Api de Clasificación Automatizada de Canales no encontrada. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGadoDetalhe</name>
    <message>
        <source>Ocorrência Acerto não informada!</source>
        <translation>¡Ocurrencia de Liquidación no informada!</translation>
    </message>
    <message>
        <source> Categoria Entrada </source>
        <translation> Categoría Entrada </translation>
    </message>
    <message>
        <source> Fornecedor </source>
        <translation> Proveedor </translation>
    </message>
    <message>
        <source> Impressão NPR </source>
        <translation> Impresión NPR </translation>
    </message>
    <message>
        <source> Impressão SIF </source>
        <translation> Impresión SIF </translation>
    </message>
    <message>
        <source> Isenções Fundeinfra </source>
        <translation> Exenciones Fundeinfra </translation>
    </message>
    <message>
        <source> Recebimento </source>
        <translation> Recepción </translation>
    </message>
    <message>
        <source> Transferência </source>
        <translation> Transferencia </translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% Rebaixamento do Lote</source>
        <translation>% Rebaja del Lote</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>A Plazo</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros</source>
        <translation>Agrupar Títulos por Fecha de Vencimiento en Liquidación con NF de Terceros</translation>
    </message>
    <message>
        <source>Agrupar itens por Valor Unitário</source>
        <translation>Agrupar ítems por Valor Unitario</translation>
    </message>
    <message>
        <source>Aguarda Estabilização</source>
        <translation>Espera Estabilización</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Alíquota Fixa</source>
        <translation>Alícuota Fija</translation>
    </message>
    <message>
        <source>Animais Mortos</source>
        <translation>Animales Muertos</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Antes da Pesagem do Abate</source>
        <translation>Antes del Pesaje de Faena</translation>
    </message>
    <message>
        <source>Apenas assinalar</source>
        <translation>Solo señalar</translation>
    </message>
    <message>
        <source>Após a Pesagem do Abate</source>
        <translation>Después del Pesaje de Faena</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>¡Atención! API de Clasificación Automatizada de Canales no encontrada. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.</source>
        <translation>¡Atención! Desactive la generación del Fundepec para activar el Fundeinfra.</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais.</source>
        <translation>¡Atención! Informe el Lugar de Recepción de Animales.</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>¡Atención! El tipo de ocurrencia informado debe deducir de la liquidación. Por favor verifique</translation>
    </message>
    <message>
        <source>Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!</source>
        <translation>¡Atención! Calidad estándar de canales no encontrada. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Ativa Alçada para Compra</source>
        <translation>Activa Nivel de Aprobación para Compra</translation>
    </message>
    <message>
        <source>Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)</source>
        <translation>Activar Control de Corrales (No permitir más de una OC en el mismo corral)</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Bloqueia Negociação Ordem de Compra Aprovada</source>
        <translation>Bloquea Negociación de Orden de Compra Aprobada</translation>
    </message>
    <message>
        <source>Boletim de Abate</source>
        <translation>Boletín de Faena</translation>
    </message>
    <message>
        <source>Bonificação</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>C. Contábil Adiantamento ICMS</source>
        <translation>C. Contable Anticipo ICMS</translation>
    </message>
    <message>
        <source>C. Contábil FUNRURAL</source>
        <translation>C. Contable FUNRURAL</translation>
    </message>
    <message>
        <source>Cadastrar Guia Trânsito Animal por Lote Abate</source>
        <translation>Registrar Guía de Tránsito Animal por Lote de Faena</translation>
    </message>
    <message>
        <source>Calcular Fundesa</source>
        <translation>Calcular Fundesa</translation>
    </message>
    <message>
        <source>Calibração</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Campos de Substituição   F3 </source>
        <translation>Campos de Sustitución   F3 </translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Categoria </source>
        <translation>Categoría </translation>
    </message>
    <message>
        <source>Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! </source>
        <translation>¡La categoría informada no es una categoría de complemento o no está registrada o no está Activa! </translation>
    </message>
    <message>
        <source>Classificar Carcaça por PH</source>
        <translation>Clasificar Canal por PH</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Classificação Automatizada de Carcaças (Integração com sistema de terceiro)</source>
        <translation>Clasificación Automatizada de Canales (Integración con sistema de terceros)</translation>
    </message>
    <message>
        <source>Classificação Final</source>
        <translation>Clasificación Final</translation>
    </message>
    <message>
        <source>Codigo</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Composição Alíquota</source>
        <translation>Composición de la Alícuota</translation>
    </message>
    <message>
        <source>Confirmar Gênero da Carcaça  na Classificação Final</source>
        <translation>Confirmar Género del Canal  en la Clasificación Final</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Conta Contábil Compra</source>
        <translation>Cuenta Contable Compra</translation>
    </message>
    <message>
        <source>Contribuição Previdênciaria</source>
        <translation>Contribución Previsional</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Folha Pagamento</source>
        <translation>Contribución sobre la Nómina</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Receita Comercialização</source>
        <translation>Contribución sobre el Ingreso de Comercialización</translation>
    </message>
    <message>
        <source>Crachá</source>
        <translation>Credencial</translation>
    </message>
    <message>
        <source>Cronologia</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>Dados Adicionais DANFE</source>
        <translation>Datos Adicionales DANFE</translation>
    </message>
    <message>
        <source>Dados Adicionais Danfe</source>
        <translation>Datos Adicionales Danfe</translation>
    </message>
    <message>
        <source>Dados GTA</source>
        <translation>Datos GTA</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>Datos Generales</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Data Acerto</source>
        <translation>Fecha de Liquidación</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Fecha de Embarque</translation>
    </message>
    <message>
        <source>Dentro do Estado</source>
        <translation>Dentro del Estado</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Desconta Funrural no Total dos Produtos e no Valor da Nota</source>
        <translation>Descuenta Funrural en el Total de los Productos y en el Valor de la Nota</translation>
    </message>
    <message>
        <source>Desconta Funrural no Valor da Nota (Destaca Funrural)</source>
        <translation>Descuenta Funrural en el Valor de la Nota (Destaca Funrural)</translation>
    </message>
    <message>
        <source>Descontar Fundeinfra</source>
        <translation>Descontar Fundeinfra</translation>
    </message>
    <message>
        <source>Descontar Fundepec do Total do Acerto (Valor Pauta)</source>
        <translation>Descontar Fundepec del Total de la Liquidación (Valor de Pauta)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Valor a Pagar </source>
        <translation>Descripción Valor a Pagar </translation>
    </message>
    <message>
        <source>Descrição do campo</source>
        <translation>Descripción del campo</translation>
    </message>
    <message>
        <source>Despesas Acessórias (ICMS Origem)</source>
        <translation>Gastos Accesorios (ICMS Origen)</translation>
    </message>
    <message>
        <source>Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos</source>
        <translation>Destaca Funrural, sin descuento en el Valor de la Nota y en el Total de los Productos</translation>
    </message>
    <message>
        <source>Destinatário Nota Fiscal Pessoa Jurídica</source>
        <translation>Destinatario Nota Fiscal Persona Jurídica</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Destino não cadastrado ou configurado como &quot;Graxaria&quot;!</source>
        <translation>¡Destino no registrado o configurado como &quot;Grasería&quot;!</translation>
    </message>
    <message>
        <source>Detalhado</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Detalhe dos Parâmetros</source>
        <translation>Detalle de los Parámetros</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Devolução Matéria Prima</source>
        <translation>Devolución Materia Prima</translation>
    </message>
    <message>
        <source>Devolução Pessoa Física</source>
        <translation>Devolución Persona Física</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Delantero</translation>
    </message>
    <message>
        <source>Dias Limite de Abate</source>
        <translation>Días Límite de Faena</translation>
    </message>
    <message>
        <source>Digita Valor Livre Funrural</source>
        <translation>Digita Valor Libre Funrural</translation>
    </message>
    <message>
        <source>Digitação de PH por Coletor</source>
        <translation>Digitación de PH por Colector</translation>
    </message>
    <message>
        <source>Efetuar Pesagem de Animais</source>
        <translation>Efectuar Pesaje de Animales</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho Adiantamento ICMS</source>
        <translation>Compromiso Anticipo ICMS</translation>
    </message>
    <message>
        <source>Empenho Compra </source>
        <translation>Compromiso Compra </translation>
    </message>
    <message>
        <source>Empenho FUNRURAL</source>
        <translation>Compromiso FUNRURAL</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Empresa Habilitada para Exportação União Europeia</source>
        <translation>Empresa Habilitada para Exportación Unión Europea</translation>
    </message>
    <message>
        <source>Empresa de Cobrança</source>
        <translation>Empresa de Cobranza</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Entrada Abate</source>
        <translation>Entrada Faena</translation>
    </message>
    <message>
        <source>Entrada Matéria Prima</source>
        <translation>Entrada Materia Prima</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Exibir Médias na Pesagem Carcaça</source>
        <translation>Mostrar Promedios en el Pesaje de Canal</translation>
    </message>
    <message>
        <source>Exibir mensagem e solicitar confirmação na Pesagem do Abate caso a carcaça esteja classificada fora de sequência</source>
        <translation>Mostrar mensaje y pedir confirmación en el Pesaje de Faena si el canal está clasificado fuera de secuencia</translation>
    </message>
    <message>
        <source>Exibir quadro com as sequências geradas no 1º Ponto</source>
        <translation>Mostrar cuadro con las secuencias generadas en el 1º Punto</translation>
    </message>
    <message>
        <source>FUNRURAL</source>
        <translation>FUNRURAL</translation>
    </message>
    <message>
        <source>Faixa Peso</source>
        <translation>Rango de Peso</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Faturamento Entrada</source>
        <translation>Facturación Entrada</translation>
    </message>
    <message>
        <source>Fechamento Frete</source>
        <translation>Cierre de Flete</translation>
    </message>
    <message>
        <source>Finalidade Emissão</source>
        <translation>Finalidad de Emisión</translation>
    </message>
    <message>
        <source>Finalidade Emissão Devolução Valor</source>
        <translation>Finalidad de Emisión Devolución de Valor</translation>
    </message>
    <message>
        <source>Fora do Estado</source>
        <translation>Fuera del Estado</translation>
    </message>
    <message>
        <source>Forma Escala de Abate</source>
        <translation>Forma de Escala de Faena</translation>
    </message>
    <message>
        <source>Forma de Cálculo do Vencimento</source>
        <translation>Forma de Cálculo del Vencimiento</translation>
    </message>
    <message>
        <source>Formulário Pré-Impresso</source>
        <translation>Formulario Preimpreso</translation>
    </message>
    <message>
        <source>Formulário em Branco</source>
        <translation>Formulario en Blanco</translation>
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
        <translation>Función</translation>
    </message>
    <message>
        <source>GILRAT</source>
        <translation>GILRAT</translation>
    </message>
    <message>
        <source>Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)</source>
        <translation>Garantizar la Clasificación del Animal como un Todo (al utilizar proceso por media canal)</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Gerar Crachá\Etiqueta da Rastreabilidade</source>
        <translation>Generar Credencial\Etiqueta de Trazabilidad</translation>
    </message>
    <message>
        <source>Gerar ICMS Tributado igual Nota Fiscal Produtor</source>
        <translation>Generar ICMS Tributado igual a la Nota Fiscal del Productor</translation>
    </message>
    <message>
        <source>Grava Dados na Porta Serial</source>
        <translation>Graba Datos en el Puerto Serie</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Grupo Icms</source>
        <translation>Grupo Icms</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Histórico Contable</translation>
    </message>
    <message>
        <source>Hora Início Abate no Dia</source>
        <translation>Hora de Inicio de Faena en el Día</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Identificación Empresa</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Imprime Data de Entrada na Nota Fiscal</source>
        <translation>Imprime Fecha de Entrada en la Nota Fiscal</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Carcaça sem &quot;Controle de Rastreabilidade&quot;</source>
        <translation>Imprime Etiqueta de Canal sin &quot;Control de Trazabilidad&quot;</translation>
    </message>
    <message>
        <source>Imprime INSS no Acerto</source>
        <translation>Imprime INSS en la Liquidación</translation>
    </message>
    <message>
        <source>Imprime Total dos Tributos nas Informações Complementares da Nota</source>
        <translation>Imprime Total de los Tributos en la Información Complementaria de la Nota</translation>
    </message>
    <message>
        <source>Imprime Valor das NFP´s no DANFE</source>
        <translation>Imprime Valor de las NFP en el DANFE</translation>
    </message>
    <message>
        <source>Imprime Valores de Pauta na Nota Fiscal</source>
        <translation>Imprime Valores de Pauta en la Nota Fiscal</translation>
    </message>
    <message>
        <source>Imprime frete, comissão e despesas com GTA</source>
        <translation>Imprime flete, comisión y gastos con GTA</translation>
    </message>
    <message>
        <source>Imprime o Romaneio Somente no Final do Lote</source>
        <translation>Imprime el Romaneo Solo al Final del Lote</translation>
    </message>
    <message>
        <source>Imprime valor Funrural no grupo Fatura/Duplicata da Nota</source>
        <translation>Imprime valor Funrural en el grupo Factura/Duplicado de la Nota</translation>
    </message>
    <message>
        <source>Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota</source>
        <translation>Imprime valor de Anticipo en el grupo Factura/Duplicado de la Nota</translation>
    </message>
    <message>
        <source>Imprime valor do ICMS nos livros fiscais</source>
        <translation>Imprime valor del ICMS en los libros fiscales</translation>
    </message>
    <message>
        <source>Imprimi Data de Emissão nos Relatórios de  Rastreabilidade</source>
        <translation>Imprime Fecha de Emisión en los Informes de  Trazabilidad</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta de  Rastreabilidade do Couro</source>
        <translation>Imprimir Etiqueta de  Trazabilidad del Cuero</translation>
    </message>
    <message>
        <source>Imprimir Procedência</source>
        <translation>Imprimir Procedencia</translation>
    </message>
    <message>
        <source>Imprimir a Data de Entrada com um dia antes da Data de Emissão</source>
        <translation>Imprimir la Fecha de Entrada un día antes de la Fecha de Emisión</translation>
    </message>
    <message>
        <source>Imprimir na Impressora #1:</source>
        <translation>Imprimir en la Impresora #1:</translation>
    </message>
    <message>
        <source>Imprimir na Impressora #2:</source>
        <translation>Imprimir en la Impresora #2:</translation>
    </message>
    <message>
        <source>Imprimir no Acerto o valor de ICMS Origem</source>
        <translation>Imprimir en la Liquidación el valor de ICMS Origen</translation>
    </message>
    <message>
        <source>Imprimir somente lotes com Recebimento Integral</source>
        <translation>Imprimir solo lotes con Recepción Integral</translation>
    </message>
    <message>
        <source>Incluir Animais Rastreados e Não Rastreados no mesmo Lote</source>
        <translation>Incluir Animales Trazados y No Trazados en el mismo Lote</translation>
    </message>
    <message>
        <source>Informar Animais Mortos no Acerto</source>
        <translation>Informar Animales Muertos en la Liquidación</translation>
    </message>
    <message>
        <source>Informar Cronologia</source>
        <translation>Informar Cronología</translation>
    </message>
    <message>
        <source>Informar Gênero da Carcaça  no 1º.Ponto </source>
        <translation>Informar Género del Canal  en el 1º.Punto </translation>
    </message>
    <message>
        <source>Informar Veículo Responsável pelo Transporte dos Animais para Abate</source>
        <translation>Informar Vehículo Responsable del Transporte de los Animales a Faena</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Comprados</source>
        <translation>Insertar Automáticamente Ítems Comprados</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Recebidos</source>
        <translation>Insertar Automáticamente Ítems Recibidos</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Layout Etiqueta</source>
        <translation>Diseño de Etiqueta</translation>
    </message>
    <message>
        <source>Layout Etiqueta Identificação</source>
        <translation>Diseño Etiqueta Identificación</translation>
    </message>
    <message>
        <source>Layout Relatório Acerto</source>
        <translation>Diseño Informe de Liquidación</translation>
    </message>
    <message>
        <source>Leitura Etiqueta Pesagem Animais</source>
        <translation>Lectura Etiqueta Pesaje de Animales</translation>
    </message>
    <message>
        <source>Limite Horas para Início do Abate</source>
        <translation>Límite de Horas para Inicio de Faena</translation>
    </message>
    <message>
        <source>Limpar dados do último Brinco lido no 1º.Ponto </source>
        <translation>Limpiar datos del último Caravana leída en el 1º.Punto </translation>
    </message>
    <message>
        <source>Local Impressão Etiqueta Rastreabilidade</source>
        <translation>Lugar de Impresión de Etiqueta de Trazabilidad</translation>
    </message>
    <message>
        <source>Local Recebimento de Animais</source>
        <translation>Lugar de Recepción de Animales</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote de Faena</translation>
    </message>
    <message>
        <source>Lotes de Abate reservados por Pecuarista</source>
        <translation>Lotes de Faena reservados por Ganadero</translation>
    </message>
    <message>
        <source>Manter tela sempre em Primeiro Plano</source>
        <translation>Mantener pantalla siempre en Primer Plano</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Modelo com Contrato</source>
        <translation>Modelo con Contrato</translation>
    </message>
    <message>
        <source>Modelo sem Contrato</source>
        <translation>Modelo sin Contrato</translation>
    </message>
    <message>
        <source>Modo Exibição Nota Produtor</source>
        <translation>Modo de Exhibición Nota Productor</translation>
    </message>
    <message>
        <source>Modo de Classificação Final</source>
        <translation>Modo de Clasificación Final</translation>
    </message>
    <message>
        <source>Modo de Desclassificação no 1º Ponto</source>
        <translation>Modo de Desclasificación en el 1º Punto</translation>
    </message>
    <message>
        <source>Modo de Exibir Resumos da Pesagem Abate</source>
        <translation>Modo de Mostrar Resúmenes del Pesaje de Faena</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Mortos em Sequestro</source>
        <translation>Muertos en Secuestro</translation>
    </message>
    <message>
        <source>Mortos em Viagem</source>
        <translation>Muertos en Viaje</translation>
    </message>
    <message>
        <source>Motivo Desclassificação Padrão</source>
        <translation>Motivo de Desclasificación Estándar</translation>
    </message>
    <message>
        <source>Motivo Desclassificação não encontrado, ou não esta ativo!</source>
        <translation>¡Motivo de Desclasificación no encontrado, o no está activo!</translation>
    </message>
    <message>
        <source>Método de Identificação do animal na Rastreabilidade</source>
        <translation>Método de Identificación del animal en la Trazabilidad</translation>
    </message>
    <message>
        <source>NF Entrada</source>
        <translation>NF Entrada</translation>
    </message>
    <message>
        <source>NF Saída</source>
        <translation>NF Salida</translation>
    </message>
    <message>
        <source>Na Pesagem do Abate</source>
        <translation>En el Pesaje de Faena</translation>
    </message>
    <message>
        <source>Natureza Fora Estado</source>
        <translation>Naturaleza Fuera del Estado</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza de la Operación</translation>
    </message>
    <message>
        <source>Natureza Operação  </source>
        <translation>Naturaleza de la Operación  </translation>
    </message>
    <message>
        <source>Natureza da Operação / Categoria</source>
        <translation>Naturaleza de la Operación / Categoría</translation>
    </message>
    <message>
        <source>Negociável na Ordem de Compra</source>
        <translation>Negociable en la Orden de Compra</translation>
    </message>
    <message>
        <source>No 1º Ponto</source>
        <translation>En el 1º Punto</translation>
    </message>
    <message>
        <source>No 2º Ponto</source>
        <translation>En el 2º Punto</translation>
    </message>
    <message>
        <source>Nomenclatura Padrão</source>
        <translation>Nomenclatura Estándar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Não permitir alterar dados de classificação feitos em pontos anteriores</source>
        <translation>No permitir cambiar datos de clasificación hechos en puntos anteriores</translation>
    </message>
    <message>
        <source>Não permitirá encerrar o lote que tenha pesagens em espécies diferentes das negociadas na Ordem de Compra</source>
        <translation>No permitirá cerrar el lote que tenga pesajes en especies distintas de las negociadas en la Orden de Compra</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Obedecer Sequência da Escala Abate no processo</source>
        <translation>Obedecer la Secuencia de la Escala de Faena en el proceso</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Objeto de Custo Adiantamento</source>
        <translation>Objeto de Costo Anticipo</translation>
    </message>
    <message>
        <source>Obrigatório Descontar o Adiantamento no mesmo Acerto</source>
        <translation>Obligatorio Descontar el Anticipo en la misma Liquidación</translation>
    </message>
    <message>
        <source>Obrigatório Fechamento Recebimento Gado</source>
        <translation>Obligatorio Cierre de Recepción de Ganado</translation>
    </message>
    <message>
        <source>Obrigatório a Identificação da Raça no 1º.Ponto </source>
        <translation>Obligatoria la Identificación de la Raza en el 1º.Punto </translation>
    </message>
    <message>
        <source>Obrigatório informar Data do Abate na produção Tendal</source>
        <translation>Obligatorio informar Fecha de Faena en la producción Tendal</translation>
    </message>
    <message>
        <source>Obrigatório informar a Entrada do Veículo no Balanção</source>
        <translation>Obligatorio informar la Entrada del Vehículo en la Báscula</translation>
    </message>
    <message>
        <source>Observação Ocorrência</source>
        <translation>Observación Ocurrencia</translation>
    </message>
    <message>
        <source>Observações Nota Entrada</source>
        <translation>Observaciones Nota de Entrada</translation>
    </message>
    <message>
        <source>Observações da NPR</source>
        <translation>Observaciones de la NPR</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Ocorrência Acerto</source>
        <translation>Ocurrencia Liquidación</translation>
    </message>
    <message>
        <source>Ocorrência não cadastrada!</source>
        <translation>¡Ocurrencia no registrada!</translation>
    </message>
    <message>
        <source>Ocorrência não permitida! Informe apenas ocorrências do tipo Débito</source>
        <translation>¡Ocurrencia no permitida! Informe solo ocurrencias del tipo Débito</translation>
    </message>
    <message>
        <source>Outra</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Outras Operações</source>
        <translation>Otras Operaciones</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Percentual de ocorrências de Motivos de Desclassificação que rebaixam o lote (R01 e R02)</source>
        <translation>Porcentaje de ocurrencias de Motivos de Desclasificación que rebajan el lote (R01 y R02)</translation>
    </message>
    <message>
        <source>Permissão Alteração Pesagem</source>
        <translation>Permiso de Cambio de Pesaje</translation>
    </message>
    <message>
        <source>Permite Alterar Vencimentos no Faturamento</source>
        <translation>Permite Cambiar Vencimientos en la Facturación</translation>
    </message>
    <message>
        <source>Permite Manutenção no DIA após início da Rastreabilidade </source>
        <translation>Permite Mantenimiento del DIA después del inicio de la Trazabilidad </translation>
    </message>
    <message>
        <source>Permitir Recebimento/Abate de &quot;Generos&quot; não negociados na Ordem de Compra</source>
        <translation>Permitir Recepción/Faena de &quot;Géneros&quot; no negociados en la Orden de Compra</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Pesaje de Faena</translation>
    </message>
    <message>
        <source>Pesagem Balanção</source>
        <translation>Pesaje en Báscula</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Pessoa Juridica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Ponta de Agulha</source>
        <translation>Punta de Aguja</translation>
    </message>
    <message>
        <source>Ponto Controle #1</source>
        <translation>Punto de Control #1</translation>
    </message>
    <message>
        <source>Ponto Desclassificação Cronologia</source>
        <translation>Punto de Desclasificación Cronología</translation>
    </message>
    <message>
        <source>Ponto de Controle</source>
        <translation>Punto de Control</translation>
    </message>
    <message>
        <source>Por Empresa</source>
        <translation>Por Empresa</translation>
    </message>
    <message>
        <source>Por Linha de Produção</source>
        <translation>Por Línea de Producción</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora Romaneio Abate</source>
        <translation>Puerto Impresora Romaneo de Faena</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <source>Portaria CAT</source>
        <translation>Resolución CAT</translation>
    </message>
    <message>
        <source>Primeira Carcaça</source>
        <translation>Primer Canal</translation>
    </message>
    <message>
        <source>Procedimento Checagem PH</source>
        <translation>Procedimiento de Control de PH</translation>
    </message>
    <message>
        <source>Produtos Cupim</source>
        <translation>Productos Giba</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Qualidade Padrão</source>
        <translation>Calidad Estándar</translation>
    </message>
    <message>
        <source>Qualidade não Cadastrada no Sistema!</source>
        <translation>¡Calidad no Registrada en el Sistema!</translation>
    </message>
    <message>
        <source>Quando Imprimir</source>
        <translation>Cuándo Imprimir</translation>
    </message>
    <message>
        <source>Quantidade Cabeças Abatidas por Hs</source>
        <translation>Cantidad de Cabezas Faenadas por Hora</translation>
    </message>
    <message>
        <source>RCM Máximo</source>
        <translation>RCM Máximo</translation>
    </message>
    <message>
        <source>RCM Mínimo</source>
        <translation>RCM Mínimo</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Ratear o valor do ICMS nos itens da Nota</source>
        <translation>Prorratear el valor del ICMS en los ítems de la Nota</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Reclassificação Matéria Prima do Abate</source>
        <translation>Reclasificación Materia Prima de Faena</translation>
    </message>
    <message>
        <source>Remoção Cupim</source>
        <translation>Remoción de Giba</translation>
    </message>
    <message>
        <source>Remoção Cupim antes da Balança Abate</source>
        <translation>Remoción de Giba antes de la Balanza de Faena</translation>
    </message>
    <message>
        <source>Remoção Cupim após Balança Abate</source>
        <translation>Remoción de Giba después de la Balanza de Faena</translation>
    </message>
    <message>
        <source>Rendimento Padrão Carcaça</source>
        <translation>Rendimiento Estándar del Canal</translation>
    </message>
    <message>
        <source>Resumido</source>
        <translation>Resumido</translation>
    </message>
    <message>
        <source>SENAR</source>
        <translation>SENAR</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Saída Matéria Prima</source>
        <translation>Salida Materia Prima</translation>
    </message>
    <message>
        <source>Segunda Carcaça</source>
        <translation>Segundo Canal</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Solicita Senha Leitura Manual</source>
        <translation>Solicita Contraseña en Lectura Manual</translation>
    </message>
    <message>
        <source>Somar no valor do Acerto o valor da Devolução</source>
        <translation>Sumar al valor de la Liquidación el valor de la Devolución</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>TFSA</source>
        <translation>TFSA</translation>
    </message>
    <message>
        <source>Tamanho Crachá</source>
        <translation>Tamaño de Credencial</translation>
    </message>
    <message>
        <source>Tara Pesagem</source>
        <translation>Tara de Pesaje</translation>
    </message>
    <message>
        <source>Tara Pesagem Carcaça</source>
        <translation>Tara de Pesaje de Canal</translation>
    </message>
    <message>
        <source>Tara Pesagem Feto</source>
        <translation>Tara de Pesaje de Feto</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo de Impuesto</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>¡Tipo de Impuesto Contribución Previsional no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto Contribución Previsional no es del tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não cadastrado!</source>
        <translation>¡Tipo de Impuesto Fundeinfra no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não é do tipo entrada!</source>
        <translation>¡Tipo de Impuesto Fundeinfra no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec</source>
        <translation>Tipo de Impuesto Fundepec</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não cadastrado!</source>
        <translation>¡Tipo de Impuesto Fundepec no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não é do tipo entrada!</source>
        <translation>¡Tipo de Impuesto Fundepec no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos</source>
        <translation>Tipo de Impuesto Funrural/Descuentos</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>¡Tipo de Impuesto Funrural/Descuentos no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto Funrural/Descuentos no es del tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>¡Tipo de Impuesto GILRAT no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto Gilrat não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto Gilrat no es del tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>¡Tipo de Impuesto SENAR no registrado !</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>¡Tipo de Impuesto SENAR no es del tipo entrada !</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não cadastrado!</source>
        <translation>¡Tipo de Impuesto informado no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não é do tipo entrada!</source>
        <translation>¡Tipo de Impuesto informado no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>¡Tipo de Impuesto inválido !</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido!</source>
        <translation>¡Tipo de Impuesto inválido!</translation>
    </message>
    <message>
        <source>Tipo Lote</source>
        <translation>Tipo de Lote</translation>
    </message>
    <message>
        <source>Tipos de Movimentação</source>
        <translation>Tipos de Movimiento</translation>
    </message>
    <message>
        <source>Tolerância (+-)</source>
        <translation>Tolerancia (+-)</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Trasero</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <source>Unidade Medida Nota Entrada</source>
        <translation>Unidad de Medida Nota de Entrada</translation>
    </message>
    <message>
        <source>Usuários com Permissões para Alterações nas Pesagens do Abate</source>
        <translation>Usuarios con Permisos para Cambios en los Pesajes de Faena</translation>
    </message>
    <message>
        <source>Utiliza Apontamento Ocorrência Qualidade</source>
        <translation>Utiliza Registro de Ocurrencia de Calidad</translation>
    </message>
    <message>
        <source>Utiliza Bonificação por RCM (Rendimento de Carne Magra)</source>
        <translation>Utiliza Bonificación por RCM (Rendimiento de Carne Magra)</translation>
    </message>
    <message>
        <source>Utiliza Classificação na Canaleta</source>
        <translation>Utiliza Clasificación en la Canaleta</translation>
    </message>
    <message>
        <source>Utiliza Controle de Liberação de Câmara</source>
        <translation>Utiliza Control de Liberación de Cámara</translation>
    </message>
    <message>
        <source>Utiliza Desconto de peso no Acerto</source>
        <translation>Utiliza Descuento de peso en la Liquidación</translation>
    </message>
    <message>
        <source>Utiliza Endereçamento na Classificação Final</source>
        <translation>Utiliza Direccionamiento en la Clasificación Final</translation>
    </message>
    <message>
        <source>Utiliza Fechamento</source>
        <translation>Utiliza Cierre</translation>
    </message>
    <message>
        <source>Utiliza Folder Pesagem Gado no Recebimento</source>
        <translation>Utiliza Carpeta de Pesaje de Ganado en la Recepción</translation>
    </message>
    <message>
        <source>Utiliza Impressão de Etiquetas Simultâneas</source>
        <translation>Utiliza Impresión de Etiquetas Simultáneas</translation>
    </message>
    <message>
        <source>Utiliza Justificativa para Reclassificação dos Preços do Lote</source>
        <translation>Utiliza Justificación para Reclasificación de los Precios del Lote</translation>
    </message>
    <message>
        <source>Utiliza Permissão para Informar Valor Adicional no Frete</source>
        <translation>Utiliza Permiso para Informar Valor Adicional en el Flete</translation>
    </message>
    <message>
        <source>Utiliza Pistola Serial para Tipificação de Carcaças</source>
        <translation>Utiliza Pistola Serie para Tipificación de Canales</translation>
    </message>
    <message>
        <source>Utiliza Rastreabilidade na Pesagem de Carcaça</source>
        <translation>Utiliza Trazabilidad en el Pesaje de Canal</translation>
    </message>
    <message>
        <source>Utiliza Tolerância para Idade Diferente de D.I.A</source>
        <translation>Utiliza Tolerancia para Edad Distinta del D.I.A</translation>
    </message>
    <message>
        <source>Utiliza aprovação de Ordens de Compra</source>
        <translation>Utiliza aprobación de Órdenes de Compra</translation>
    </message>
    <message>
        <source>Utiliza dias de validade da OC</source>
        <translation>Utiliza días de validez de la OC</translation>
    </message>
    <message>
        <source>Utilizar Controle Desclassificação por Banda</source>
        <translation>Utilizar Control de Desclasificación por Media Canal</translation>
    </message>
    <message>
        <source>Utilizar Controle de Rebaixamento Automático da Procedência</source>
        <translation>Utilizar Control de Rebaja Automática de la Procedencia</translation>
    </message>
    <message>
        <source>Validar Destinos Permitidos na Câmara</source>
        <translation>Validar Destinos Permitidos en la Cámara</translation>
    </message>
    <message>
        <source>Validar Espécies Negociadas no Encerramento</source>
        <translation>Validar Especies Negociadas en el Cierre</translation>
    </message>
    <message>
        <source>Variação por Grupo Espécie</source>
        <translation>Variación por Grupo de Especie</translation>
    </message>
    <message>
        <source>Verificar consistência de Dados</source>
        <translation>Verificar consistencia de Datos</translation>
    </message>
    <message>
        <source>Versão 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Versão 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Índice Máximo</source>
        <translation>Índice Máximo</translation>
    </message>
    <message>
        <source>Índice Mínimo</source>
        <translation>Índice Mínimo</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Meses</translation>
    </message>
</context>
<context>
    <name>TCF_AlteraEscalaAbate</name>
    <message>
        <source>Altera Escala de Abate</source>
        <translation>Modifica Escala de Faena</translation>
    </message>
    <message>
        <source>Data do Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Adianta Ordem de Abate do Lote Selecinado</source>
        <translation>Adelanta el Orden de Faena del Lote Seleccionado</translation>
    </message>
    <message>
        <source>Retarda a Sequência de Abate do Lote Selecionado</source>
        <translation>Retrasa la Secuencia de Faena del Lote Seleccionado</translation>
    </message>
    <message>
        <source>Bois</source>
        <translation>Bueyes</translation>
    </message>
    <message>
        <source>Vacas</source>
        <translation>Vacas</translation>
    </message>
    <message>
        <source>Total de Gado</source>
        <translation>Total de Ganado</translation>
    </message>
    <message>
        <source>Total Previsto</source>
        <translation>Total Previsto</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAlteraEscalaAbate</name>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O. Compra</source>
        <translation>O. Compra</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Qtd. Prevista</source>
        <translation>Cant. Prevista</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>O Lote não pode ser excluído.
Verifique na Escala do Abate a Alocação de Currais</source>
        <translation>El Lote no puede ser eliminado.
Verifique en la Escala de Faena la Asignación de Corrales</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Ocorrência não cadastrada!</source>
        <translation>¡Ocurrencia no registrada!</translation>
    </message>
    <message>
        <source>Ocorrência não permitida! Informe apenas ocorrências do tipo Débito</source>
        <translation>¡Ocurrencia no permitida! Informe solo ocurrencias de tipo Débito</translation>
    </message>
    <message>
        <source>Detalhe dos Parâmetros</source>
        <translation>Detalle de los Parámetros</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>U_GlobalParametros</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>¡Categoría no registrada!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>¡Atención! ¡Esta categoría está desactivada!</translation>
    </message>
</context>
<context>
    <name>U_EtiquetaZPLD7</name>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout de etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Layout de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Resolução da impressora (%1) da estação %2 não prevista: informe 1 (203 dpi), 2 (300 dpi) ou 3 (600 dpi). Por favor verifique.</source>
        <translation>Resolución de impresora (%1) de la estación %2 no prevista: informe 1 (203 dpi), 2 (300 dpi) o 3 (600 dpi). Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 del Layout de Etiqueta (%2) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Layout de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora!</translation>
    </message>
</context>
<context>
    <name>U_PortaImpressao7</name>
    <message>
        <source>Erro de entrada/saída em %1: %2</source>
        <translation>Error de entrada/salida en %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_Impressora</name>
    <message>
        <source>Configurações de Impressão</source>
        <translation>Configuración de Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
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
        <translation>Configuración de Impresión</translation>
    </message>
    <message>
        <source> Etiqueta Identificação</source>
        <translation> Etiqueta Identificación</translation>
    </message>
    <message>
        <source>Etiqueta Couro</source>
        <translation>Etiqueta Cuero</translation>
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
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se ha seleccionado el puerto de impresión!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoGRF7</name>
    <message>
        <source>Impressão Etiquetas GRF</source>
        <translation>Impresión Etiquetas GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TCF_GeraPesagemCarcaca</name>
    <message>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Genera Pesaje de las Canales</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Ejecuta</translation>
    </message>
    <message>
        <source>Executa</source>
        <translation>Ejecuta</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraAdiantamento</name>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o adiantamento</source>
        <translation>Imprimir el anticipo</translation>
    </message>
    <message>
        <source>Deduzir do Acerto Final</source>
        <translation>Deducir de la Liquidación Final</translation>
    </message>
    <message>
        <source>Pesquisa Empenho</source>
        <translation>Buscar Compromiso</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Pesquisa Empresa</source>
        <translation>Buscar Empresa</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie Título</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Buscar Bancos</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Tipo Beneficiario</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Atualizar Conta no Cadastro do Fornecedor</source>
        <translation>Actualizar Cuenta en el Registro del Proveedor</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAdiantamento</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>¡Atención! ¡La Cuenta Corriente del Beneficiario está Inactiva en el Registro de Proveedores! No puede utilizarse, por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Nome do Favorecido não informado!</source>
        <translation>¡Atención! ¡Nombre del Beneficiario no informado!</translation>
    </message>
    <message>
        <source>Atenção! Banco do Favorecido não informado!</source>
        <translation>¡Atención! ¡Banco del Beneficiario no informado!</translation>
    </message>
    <message>
        <source>Atenção! Agência do Favorecido não informado!</source>
        <translation>¡Atención! ¡Agencia del Beneficiario no informada!</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido não informado!</source>
        <translation>¡Atención! ¡Cuenta Corriente del Beneficiario no informada!</translation>
    </message>
    <message>
        <source>Atenção! O Pecuarista não possui cadastro de Fornecedor: a conta não pode ser atualizada nele. Desmarque &quot;Atualizar Conta no Cadastro do Fornecedor&quot; ou cadastre o Fornecedor.</source>
        <translation>¡Atención! El Ganadero no tiene registro de Proveedor: la cuenta no puede actualizarse en él. Desmarque &quot;Actualizar Cuenta en el Registro del Proveedor&quot; o registre el Proveedor.</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>¡Este Banco no existe!</translation>
    </message>
    <message>
        <source>Adiantamento Ordem Compra Matéria-Prima</source>
        <translation>Anticipo Orden de Compra Materia Prima</translation>
    </message>
    <message>
        <source>Adiantamento da Ordem de Compra:</source>
        <translation>Anticipo de la Orden de Compra:</translation>
    </message>
    <message>
        <source>Assessor Pecuário:</source>
        <translation>Asesor Ganadero:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
    </message>
    <message>
        <source>Data Pagamentoto:</source>
        <translation>Fecha de Pago:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Espécie Título:</source>
        <translation>Especie Título:</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Cuenta Contable:</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Dígito:</source>
        <translation>Dígito:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraContaFavorecido</name>
    <message>
        <source>Contas Bancárias do Favorecido</source>
        <translation>Cuentas Bancarias del Beneficiario</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se ha seleccionado el puerto de impresión!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoGRF7_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FALLA: Acceso Denegado. Archivo %1</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLA: %1. Archivo %2</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de Envío concluido con fallas, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de Envío concluido!</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Pesquisa Espécie Gado</source>
        <translation>Busca Especie de Ganado</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Quantidade Cabeças</source>
        <translation>Cantidad de Cabezas</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Promedio</translation>
    </message>
</context>
<context>
    <name>TF_GeraPesagemCarcaca</name>
    <message>
        <source>Valor ultrapassa a Quantidade de Cabeças existente no Lote!</source>
        <translation>¡El valor supera la Cantidad de Cabezas existente en el Lote!</translation>
    </message>
    <message>
        <source>É necessário informar os parâmetros!</source>
        <translation>¡Es necesario informar los parámetros!</translation>
    </message>
    <message>
        <source>Deseja Gerar Pesagens para o Lote selecionado?</source>
        <translation>¿Desea Generar Pesajes para el Lote seleccionado?</translation>
    </message>
    <message>
        <source>Já existem Pesagens para o Lote selecionado, deseja substituí-las?</source>
        <translation>Ya existen Pesajes para el Lote seleccionado, ¿desea sustituirlos?</translation>
    </message>
    <message>
        <source>Processamento Concluído com Sucesso! </source>
        <translation>¡Procesamiento Concluido con Éxito! </translation>
    </message>
    <message>
        <source>Deseja Desfazer o Processo? </source>
        <translation>¿Desea Deshacer el Proceso? </translation>
    </message>
</context>
<context>
    <name>ClassificacaoNaoLocalizada</name>
    <message>
        <source>Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3</source>
        <translation>¡Atención! ¡Clasificación de Pesaje no encontrada! Especie: %1 Peso: %2 Empresa: %3</translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Cantidad de Animales Muertos del Lote</translation>
    </message>
    <message>
        <source>Mortos Viagem</source>
        <translation>Muertos en Viaje</translation>
    </message>
    <message>
        <source>Mortos Sequestro</source>
        <translation>Muertos en Secuestro</translation>
    </message>
    <message>
        <source>Total Mortos</source>
        <translation>Total Muertos</translation>
    </message>
    <message>
        <source>Quantidade Animais</source>
        <translation>Cantidad de Animales</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Viaje en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Secuestro en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en secuestro no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en Viaje no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
        <translation>¡Operación no permitida! ¡La cantidad de animales Pesados(%1) superó la cantidad Recibida(%2)!</translation>
    </message>
</context>
<context>
    <name>TF_ReclassificacaoPesagens</name>
    <message>
        <source>Reclassificação Pesagens</source>
        <translation>Reclasificación de Pesajes</translation>
    </message>
    <message>
        <source>&amp;Confirmar Alterações</source>
        <translation>&amp;Confirmar Cambios</translation>
    </message>
    <message>
        <source>Confirmar Alterações</source>
        <translation>Confirmar Cambios</translation>
    </message>
    <message>
        <source>&amp;Encerrar Lote</source>
        <translation>&amp;Cerrar Lote</translation>
    </message>
    <message>
        <source>Encerrar Lote</source>
        <translation>Cerrar Lote</translation>
    </message>
    <message>
        <source>Pesagens</source>
        <translation>Pesajes</translation>
    </message>
    <message>
        <source>... Aguarde atualizando registros para precificação do lote</source>
        <translation>... Espere, actualizando registros para la fijación de precios del lote</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Peso Banda A</source>
        <translation>Peso Media Res A</translation>
    </message>
    <message>
        <source>Peso Banda B</source>
        <translation>Peso Media Res B</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Classificação Pesagem</source>
        <translation>Clasificación de Pesaje</translation>
    </message>
    <message>
        <source>Espécie é um campo obrigatório. Por favor, verifique!</source>
        <translation>Especie es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Tipificação é um campo obrigatório. Por favor, verifique!</source>
        <translation>Tipificación es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Qualidade é um campo obrigatório. Por favor, verifique!</source>
        <translation>Calidad es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Tipificação é campo obrigatório. Por favor, verifique!</source>
        <translation>Tipificación es campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Classificação da Pesagem é um campo obrigatório. Por favor, verifique!</source>
        <translation>Clasificación del Pesaje es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>As alterações realizadas não serão salvas. Deseja realmente sair?</source>
        <translation>Los cambios realizados no se guardarán. ¿Desea realmente salir?</translation>
    </message>
    <message>
        <source>Carcaças Abatidas atualizadas com Sucesso!</source>
        <translation>¡Canales Faenadas actualizadas con Éxito!</translation>
    </message>
    <message>
        <source>Deseja Encerrar o Lote?</source>
        <translation>¿Desea Cerrar el Lote?</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já foi encerrado.</source>
        <translation>¡Atención!
Este Lote ya fue cerrado.</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Buscar Bancos</translation>
    </message>
    <message>
        <source> Favorecido </source>
        <translation> Beneficiario </translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Tipo Beneficiario</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>¡Atención! ¡La Cuenta Corriente del Beneficiario está Inactiva en el Registro de Proveedores! No puede utilizarse, por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>¡Este Banco no existe!</translation>
    </message>
</context>
<context>
    <name>report::DotMatrixSetup</name>
    <message>
        <source>Configurar impressão</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Visualizar na tela</source>
        <translation>Vista previa en pantalla</translation>
    </message>
    <message>
        <source>Todas as páginas</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Página atual</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Páginas de</source>
        <translation>Páginas de</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ímpares</source>
        <translation>Impares</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Agrupar cópias</source>
        <translation>Intercalar copias</translation>
    </message>
    <message>
        <source>Ordem inversa</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Impressora:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Imprimir:</source>
        <translation>Imprimir:</translation>
    </message>
    <message>
        <source>Páginas:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>report::DotMatrixPreview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salvar como texto</source>
        <translation>Guardar como texto</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>TListasParametros</name>
    <message>
        <source> Não Cadastrada! Por Favor Verifique</source>
        <translation> ¡No registrado! Por favor verifique</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Altera Item da Ordem de Compra</source>
        <translation>Modifica ítem de la orden de compra</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este usuario está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>CFOP Dentro Estado</source>
        <translation>CFOP dentro del estado</translation>
    </message>
    <message>
        <source>CFOP Dentro do Estado</source>
        <translation>CFOP dentro del estado</translation>
    </message>
    <message>
        <source>CFOP Fora Estado</source>
        <translation>CFOP fuera del estado</translation>
    </message>
    <message>
        <source>CFOP Fora do Estado</source>
        <translation>CFOP fuera del estado</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría de entrada</translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Devolução - NF Entrada. </source>
        <translation>Categoría ya registrada para devolución - NF de entrada. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Prazo. </source>
        <translation>Categoría ya registrada para facturación de entrada - a plazo. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Vista. </source>
        <translation>Categoría ya registrada para facturación de entrada - al contado. </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Código Espécie</source>
        <translation>Código especie</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Espécie</source>
        <translation>Descripción especie</translation>
    </message>
    <message>
        <source>Deseja excluir a permissão do usuário?</source>
        <translation>¿Desea eliminar el permiso del usuario?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Espécie Origem</source>
        <translation>Especie de origen</translation>
    </message>
    <message>
        <source>Esta Categoria Entrada ja está parametrizada!</source>
        <translation>¡Esta categoría de entrada ya está parametrizada!</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Exclui Item da Ordem de Compra</source>
        <translation>Elimina ítem de la orden de compra</translation>
    </message>
    <message>
        <source>Exclui Produto</source>
        <translation>Elimina producto</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Elimina usuario</translation>
    </message>
    <message>
        <source>Exclui Usuário CCE</source>
        <translation>Elimina usuario CCE</translation>
    </message>
    <message>
        <source>Exclui Vencimento</source>
        <translation>Elimina vencimiento</translation>
    </message>
    <message>
        <source>Gerar Financeiro</source>
        <translation>Generar financiero</translation>
    </message>
    <message>
        <source>Grupo Espécie</source>
        <translation>Grupo especie</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Inclui Item na Ordem de Compra</source>
        <translation>Incluye ítem en la orden de compra</translation>
    </message>
    <message>
        <source>Inclui Produto</source>
        <translation>Incluye producto</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Incluye usuario</translation>
    </message>
    <message>
        <source>Inclui Usuário CCE</source>
        <translation>Incluye usuario CCE</translation>
    </message>
    <message>
        <source>Inclui Vencimento</source>
        <translation>Incluye vencimiento</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de producción</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>En la pestaña Facturación - Naturaleza de la operación / Categoría - Devolución - Grupo Categoría - NF de entrada. </translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. </source>
        <translation>En la pestaña Facturación - Naturaleza de la operación / Categoría - Facturación de entrada - Grupo Categoría - Al contado. </translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. </source>
        <translation>En la pestaña Facturación - Naturaleza de la operación / Categoría - Facturación de entrada - Grupo Categoría - Campo a plazo. </translation>
    </message>
    <message>
        <source>Pesar Recebimento</source>
        <translation>Pesar en la recepción</translation>
    </message>
    <message>
        <source>Por Animal Abatido</source>
        <translation>Por animal faenado</translation>
    </message>
    <message>
        <source>Por Valor do Animal Abatido</source>
        <translation>Por valor del animal faenado</translation>
    </message>
    <message>
        <source>Somente é permitido um parametro para cada Espécie de Gado!</source>
        <translation>¡Solo se permite un parámetro por especie de ganado!</translation>
    </message>
    <message>
        <source>Tara Pesagem Carcaça</source>
        <translation>Tara pesaje canal</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Usuários Autorizados</source>
        <translation>Usuarios autorizados</translation>
    </message>
    <message>
        <source>Valor Cabeça R$</source>
        <translation>Valor por cabeza R$</translation>
    </message>
    <message>
        <source>Valor Índice</source>
        <translation>Valor índice</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <source>Prioridade Solicitação Monitoramento</source>
        <translation>Prioridad Solicitud Monitoreo</translation>
    </message>
    <message>
        <source>&amp;Solicitar</source>
        <translation>&amp;Solicitar</translation>
    </message>
    <message>
        <source>Solicitar</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Prioridade da Consulta</source>
        <translation>Prioridad de la Consulta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Acerto</name>
    <message>
        <source>Acerto</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
</context>
<context>
    <name>TF_AcertoDetalhe</name>
    <message>
        <source>Detalhe Acerto</source>
        <translation>Detalle Liquidación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>ICMS Origen</translation>
    </message>
    <message>
        <source>NFP</source>
        <translation>NFP</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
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
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Demonstrativo de ICMS</source>
        <translation>Demostrativo de ICMS</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Inclui Forma Pagamento</source>
        <translation>Incluye Forma de Pago</translation>
    </message>
    <message>
        <source>Altera Forma Pagamento</source>
        <translation>Modifica Forma de Pago</translation>
    </message>
    <message>
        <source>Exclui Forma Pagamento</source>
        <translation>Excluye Forma de Pago</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
</context>
<context>
    <name>TCF_DetalheAcertoFormaPagamento</name>
    <message>
        <source>Itens do Acerto Forma de Pagamento</source>
        <translation>Ítems de la Liquidación Forma de Pago</translation>
    </message>
    <message>
        <source>Pesquisa Forma Pagamento</source>
        <translation>Busca Forma de Pago</translation>
    </message>
    <message>
        <source>Pesquisa Empenho</source>
        <translation>Busca Compromiso</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie Título</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TF_AcertoDetalheItem</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡¡Compromiso no activado para Financiero!!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
    <message>
        <source>Ordem Compra Inserir Tabela Desconto</source>
        <translation>Orden de Compra Insertar Tabla de Descuento</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirma</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Pesquisa Acessores</source>
        <translation>Buscar Asesores</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt; </source>
        <translation>&lt; Todas &gt; </translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>¡Es necesario informar la Especie de Ganado!</translation>
    </message>
    <message>
        <source>Não existem registros a serem gerado(s).</source>
        <translation>No existen registros a generar.</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>Existen </translation>
    </message>
    <message>
        <source> registro(s) a ser(em) gerados. Deseja continuar?</source>
        <translation> registro(s) a generar. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>TF_TabelaDescontoDetalhe</name>
    <message>
        <source>Tabela Desconto Detalhe</source>
        <translation>Detalle Tabla de Descuento</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Descuento</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>¡Es necesario informar la Especie de Ganado!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>A Distribuir</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>¡Esta cuenta contable puede no estar registrada, activa o marcada como visible para el módulo financiero! ¡Verifique el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>¡Este compromiso puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no ser un compromiso financiero! ¡Verifique el registro de compromisos!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>¡Este objeto de costo puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no pertenecer a esta cuenta contable! ¡Verifique el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>¡Este objeto de costo puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no pertenecer a este compromiso! ¡Verifique el registro de compromisos!</translation>
    </message>
    <message>
        <source>Cadastre um empenho válido!</source>
        <translation>¡Registre un compromiso válido!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
        <translation>¡Operación no permitida! El usuario &quot;%1&quot; no tiene permiso en la ocurrencia a pagar: &quot;%2&quot;. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A distribuição financeira do título soma mais que o valor da parcela %1 e a última linha ficaria negativa. Ajuste a distribuição antes de gerar as parcelas.</source>
        <translation>La distribución financiera del título suma más que el valor de la cuota %1 y la última línea quedaría negativa. Ajuste la distribución antes de generar las cuotas.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o arquivo %1.</source>
        <translation>Ningún programa abrió el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No se pudo crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 tem mais de %2 MB e não pode ser anexado.</source>
        <translation>El archivo %1 tiene más de %2 MB y no puede adjuntarse.</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Detalles Ocurrencias</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generar Cuotas Cuentas a Pagar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Valor Total Parcela</source>
        <translation>Valor Total Cuota</translation>
    </message>
    <message>
        <source>Valor Contrato</source>
        <translation>Valor Contrato</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fecha Fija</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Día Fijo</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Proyección Días</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Mantener  Origen</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>¡Digite la cantidad de cuotas!</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>¿Confirma la creación de las cuotas?</translation>
    </message>
    <message>
        <source>Digite o dia fixo do vencimento, de 1 a 31 !</source>
        <translation>¡Digite el día fijo de vencimiento, de 1 a 31!</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>¡Es necesario informar la Empresa Local!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>¡Es necesario informar la fecha de Emisión!  </translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>¡Operación no permitida! ¡Ya existe un título a pagar con este mismo número, proveedor, especie y empresa!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>¡Cuotas generadas con éxito!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Vencimientos de la Nota de Entrada</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro corriente</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro corriente</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRomaneioAbate</name>
    <message>
        <source>Romaneio Abate</source>
        <translation>Romaneo de faena</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Asesor ganadero</translation>
    </message>
    <message>
        <source>NF Produtor</source>
        <translation>NF productor</translation>
    </message>
    <message>
        <source>GTA</source>
        <translation>GTA</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Resumo</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Frigorífico</source>
        <translation>Frigorífico</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Peso Carcaça</source>
        <translation>Peso canal</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Peso Balança</source>
        <translation>Peso báscula</translation>
    </message>
    <message>
        <source>Peso Liquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Média Peso Liquido</source>
        <translation>Promedio peso neto</translation>
    </message>
    <message>
        <source>Rendimento/Quebra</source>
        <translation>Rendimiento/Merma</translation>
    </message>
    <message>
        <source>Ocorrências Abate</source>
        <translation>Ocurrencias de faena</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Desconto (Kg)</source>
        <translation>Descuento (Kg)</translation>
    </message>
    <message>
        <source>Resumo do Abate</source>
        <translation>Resumen de la faena</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Ocorrências (Kg)</source>
        <translation>Ocurrencias (Kg)</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Valor (Kg)</source>
        <translation>Valor (Kg)</translation>
    </message>
    <message>
        <source>Total Bruto</source>
        <translation>Total bruto</translation>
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
        <translation>Valor neto</translation>
    </message>
    <message>
        <source>Valor (</source>
        <translation>Valor (</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Adjuntos del Título a Pagar</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRelAdiantamento</name>
    <message>
        <source>@/Cab</source>
        <translation>@/Cab</translation>
    </message>
    <message>
        <source>Abate:</source>
        <translation>Faena:</translation>
    </message>
    <message>
        <source>Arrobas</source>
        <translation>Arrobas</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation>Asesor:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Faixa</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Lotes:</source>
        <translation>Lotes:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Valor Unit.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source> na relação de e-mails</source>
        <translation> en la relación de e-mails</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Deseja enviar o acerto para o email do Pecuarista?</source>
        <translation>¿Desea enviar la liquidación al e-mail del Ganadero?</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Enviar o Romaneio do Abate por e-mail</source>
        <translation>Enviar el Romaneo de Faena por e-mail</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar la Notificación. Error: </translation>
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
        <translation>Imprimir Cuentas Bancarias del Ganadero en el Encabezado</translation>
    </message>
    <message>
        <source>Imprimir Graxaria</source>
        <translation>Imprimir Grasería</translation>
    </message>
    <message>
        <source>Informe o Valor do Adiantamento</source>
        <translation>Informe el Valor del Anticipo</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Média @</source>
        <translation>Promedio @</translation>
    </message>
    <message>
        <source>Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado</source>
        <translation>¡No hay e-mail registrado en el registro del ganadero! Verifique el e-mail configurado</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária.</source>
        <translation>No fue posible crear la carpeta temporal.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>No fue posible leer el archivo %1.</translation>
    </message>
    <message>
        <source>O layout de acerto "%1" dos parâmetros de compra não é "A", "B" nem "C": nada foi impresso.</source>
        <translation>El layout de liquidación "%1" de los parámetros de compra no es "A", "B" ni "C": no se imprimió nada.</translation>
    </message>
    <message>
        <source>Relatório de Acerto</source>
        <translation>Informe de Liquidación</translation>
    </message>
    <message>
        <source>Total Bruto</source>
        <translation>Total Bruto</translation>
    </message>
    <message>
        <source>Total Líquido</source>
        <translation>Total Neto</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <source>Valor do Adiantamento</source>
        <translation>Valor del Anticipo</translation>
    </message>
    <message>
        <source>Vencimentos:</source>
        <translation>Vencimientos:</translation>
    </message>
    <message>
        <source>cadastrados.</source>
        <translation>registrados.</translation>
    </message>
    <message>
        <source>nos Dados Gerais da Entidade ou então e-mail do tipo </source>
        <translation>en los Datos Generales de la Entidad o bien e-mail del tipo </translation>
    </message>
    <message>
        <source>Pesagem de Fetos</source>
        <translation>Pesaje de Fetos</translation>
    </message>
    <message>
        <source>Seq. Abate</source>
        <translation>Sec. Faena</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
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
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>GTA</source>
        <translation>GTA</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Bono Fidelidad</translation>
    </message>
    <message>
        <source>Bônus UE</source>
        <translation>Bono UE</translation>
    </message>
    <message>
        <source>Bônus Qualidade</source>
        <translation>Bono Calidad</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Contas Bancárias:</source>
        <translation>Cuentas Bancarias:</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Notas Produtor:</source>
        <translation>Facturas Productor:</translation>
    </message>
    <message>
        <source>Total Notas Produtor:</source>
        <translation>Total Facturas Productor:</translation>
    </message>
    <message>
        <source>Diferença:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -&gt; Parâmetros Internet -&gt;  E-Mail Setor Compras)</source>
        <translation>Es necesario configurar el e-mail del Sector de Compras. (Registro de Empresa -&gt; Parámetros Internet -&gt;  E-Mail Sector Compras)</translation>
    </message>
</context>
<context>
    <name>TCF_RFaturamentoEntradaReciboRelatorio</name>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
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
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>DECLARO, para los debidos fines de derecho, haber recibido de la firma</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Tel/Fax</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>Inscr. Est.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor Recibido</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>el importe neto de R$</translation>
    </message>
    <message>
        <source>adiantamento para compras futuras</source>
        <translation>anticipo para compras futuras</translation>
    </message>
    <message>
        <source>referente ao pagamento de:</source>
        <translation>referente al pago de:</translation>
    </message>
    <message>
        <source>relativo ao negócio de compra de gado de</source>
        <translation>relativo al negocio de compra de ganado de</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber.</source>
        <translation>Por ser verdad, firmo el presente recibo, dando amplia, general e irrevocable quitación, no teniendo nada más que recibir.</translation>
    </message>
</context>
<context>
    <name>TF_RAdiantamentoRecibo</name>
    <message>
        <source>1ª Via</source>
        <translation>1ª Vía</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2ª Vía</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>I.E. Nº</source>
        <translation>I.E. Nº</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms</name>
    <message>
        <source>Grupo Icms</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Atenção já existe Grupo de ICMS com o código %1 ! Por favor verifique</source>
        <translation>Atención, ya existe un Grupo de ICMS con el código %1 ! Por favor verifique</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Grupo Icms Detalhe</source>
        <translation>Detalle del Grupo ICMS</translation>
    </message>
    <message>
        <source>Grupo Icms</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Categoría Pedido</translation>
    </message>
    <message>
        <source>Nat. Operação</source>
        <translation>Nat. Operación</translation>
    </message>
    <message>
        <source>Situação Trib.</source>
        <translation>Situación Trib.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;grega</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odifica</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! </source>
        <translation>¡Es necesario informar la Alícuota de Descuento del ICMS Exento en la pestaña General! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Crédito Presumido, é necessário informar os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! </source>
        <translation>¡Al marcar el campo &quot;Generar Título a Pagar&quot; en la pestaña Crédito Presunto, es necesario informar los campos: Alícuota Retención, Empresa Local, Especie, Proveedor y Cuenta Contable! </translation>
    </message>
    <message>
        <source>Para o Tipo Documento DAE o Código do DAE deve ser Informado! </source>
        <translation>¡Para el Tipo de Documento DAE se debe informar el Código del DAE! </translation>
    </message>
    <message>
        <source>É necessário informar o Objeto de Custo na Aba Crédito Presumido! </source>
        <translation>¡Es necesario informar el Objeto de Costo en la pestaña Crédito Presunto! </translation>
    </message>
    <message>
        <source>Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo del Crédito Presunto no permitido para esta Cuenta Contable! ¡Verifique la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable del Crédito Presunto inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Na aba Substituição Tributária Antecipada, se o campo &quot;ICMS Interno do Destino&quot; estiver preenchido, o campo &quot;ICMS Sobre Operação&quot; também deverá conter valor ! </source>
        <translation>¡En la pestaña Sustitución Tributaria Anticipada, si el campo &quot;ICMS Interno del Destino&quot; está informado, el campo &quot;ICMS Sobre Operación&quot; también debe tener valor ! </translation>
    </message>
    <message>
        <source>Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem ser preenchidos com valor entre 1 e 100! </source>
        <translation>¡Los campos ICMS Interno del Destino e ICMS Sobre Operación de la pestaña Sustitución Tributaria Anticipada , deben tener un valor entre 1 y 100! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Substituição Tributária Antecipada, é necessário informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! </source>
        <translation>¡Al marcar el campo &quot;Generar Título a Pagar&quot; en la pestaña Sustitución Tributaria Anticipada, es necesario informar los campos: ICMS Interno del Destino e ICMS Sobre Operación! </translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna destino deve ser entre 0 e 100!</source>
        <translation>¡El valor del campo alícuota interna destino debe estar entre 0 y 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna redução destino deve ser entre 0 e 100!</source>
        <translation>¡El valor del campo alícuota interna reducción destino debe estar entre 0 y 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!</source>
        <translation>¡El valor del campo alícuota fondo pobreza debe estar entre 0 y 100!</translation>
    </message>
    <message>
        <source>O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!</source>
        <translation>¡El valor de la Alícuota Interna Destino debe ser mayor que el valor de la Alícuota!</translation>
    </message>
    <message>
        <source>Informar o Alíquota referente a Aba Simples Nacional ! </source>
        <translation>¡Informe la Alícuota de la pestaña Simples Nacional ! </translation>
    </message>
    <message>
        <source>Informar o Redução referente a Aba Simples Nacional ! </source>
        <translation>¡Informe la Reducción de la pestaña Simples Nacional ! </translation>
    </message>
    <message>
        <source>Informar o Observação referente a Aba Simples Nacional ! </source>
        <translation>¡Informe la Observación de la pestaña Simples Nacional ! </translation>
    </message>
    <message>
        <source>Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>¡Informe la Retención de Crédito Presunto de la pestaña Simples Nacional ! </translation>
    </message>
    <message>
        <source>Informar o Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>¡Informe el Crédito Presunto de la pestaña Simples Nacional ! </translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Valor ad rem ICMS&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;Valor ad rem ICMS&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Alíquota ad rem ICMS Retido anteriormente&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;Alícuota ad rem ICMS Retenido anteriormente&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Aliquota&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;Alícuota&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;ICMS Interno do Destino&quot; do grupo &quot;Parâmetros Substituição Tributária&quot; da aba &quot;Geral&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;ICMS Interno del Destino&quot; del grupo &quot;Parámetros Sustitución Tributaria&quot; de la pestaña &quot;General&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Grupo ICMS:</source>
        <translation>Grupo ICMS:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>S.Tribut.</source>
        <translation>S.Tribut.</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>A Receber</source>
        <translation>A Cobrar</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Impuestos Agregados</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo de Impuesto</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Zorve - Sistemas Corporativos</source>
        <translation>Zorve - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Selecione um registro!!!</source>
        <translation>¡¡¡Seleccione un registro!!!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item</name>
    <message>
        <source>Item Grupo Icms </source>
        <translation>Ítem Grupo ICMS </translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Categoría Pedido</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Inciso</source>
        <translation>Inciso</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Desconto Suframa</source>
        <translation>Descuento Suframa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Gera Comissão</source>
        <translation>Genera Comisión</translation>
    </message>
    <message>
        <source>Gera Contas a Receber</source>
        <translation>Genera Cuentas a Cobrar</translation>
    </message>
    <message>
        <source>Gera Saida do Estoque</source>
        <translation>Genera Salida del Stock</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Impuestos Agregados</translation>
    </message>
    <message>
        <source>Pauta</source>
        <translation>Pauta</translation>
    </message>
    <message>
        <source>Crédito Presumido (MS)</source>
        <translation>Crédito Presunto (MS)</translation>
    </message>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Substituição Tributária Antecipada </source>
        <translation>Sustitución Tributaria Anticipada </translation>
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
        <translation>Consumidor Final</translation>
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
        <translation>No utilizar Pauta en el cálculo del ICMS</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS ST</source>
        <translation>No utilizar Pauta en el cálculo del ICMS ST</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>ICMS Diferido</source>
        <translation>ICMS Diferido</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Regime RCMS - Decreto 49113</source>
        <translation>Régimen RCMS - Decreto 49113</translation>
    </message>
    <message>
        <source>Alíquota ad rem ICMS Retido anteriormente</source>
        <translation>Alícuota ad rem ICMS Retenido anteriormente</translation>
    </message>
    <message>
        <source>Percentual Destino</source>
        <translation>Porcentaje Destino</translation>
    </message>
    <message>
        <source>Motivo Redução ad rem</source>
        <translation>Motivo Reducción ad rem</translation>
    </message>
    <message>
        <source>Transporte Coletivo de Passageiros</source>
        <translation>Transporte Colectivo de Pasajeros</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Parâmetros Substituição Tributária</source>
        <translation>Parámetros Sustitución Tributaria</translation>
    </message>
    <message>
        <source>Margem Lucro</source>
        <translation>Margen Lucro</translation>
    </message>
    <message>
        <source>Anulação Proporcional</source>
        <translation>Anulación Proporcional</translation>
    </message>
    <message>
        <source>ICMS Interno do Destino</source>
        <translation>ICMS Interno del Destino</translation>
    </message>
    <message>
        <source>Descontar Valor ICMS Isento </source>
        <translation>Descontar Valor ICMS Exento </translation>
    </message>
    <message>
        <source>Alíquota  de Desconto </source>
        <translation>Alícuota  de Descuento </translation>
    </message>
    <message>
        <source>Agregar IPI no ICMS Próprio</source>
        <translation>Agregar IPI al ICMS Propio</translation>
    </message>
    <message>
        <source>Calcula ICMS ST Retido Anteriormente</source>
        <translation>Calcula ICMS ST Retenido Anteriormente</translation>
    </message>
    <message>
        <source>Possui exceção para a Base de Cálculo PIS / COFINS</source>
        <translation>Posee excepción para la Base de Cálculo PIS / COFINS</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base de Cálculo do PIS</source>
        <translation>Deduce ICMS de la Base de Cálculo del PIS</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base de Cálculo do Cofins</source>
        <translation>Deduce ICMS de la Base de Cálculo del Cofins</translation>
    </message>
    <message>
        <source>Deduz FECP da Base de Cálculo do PIS</source>
        <translation>Deduce FECP de la Base de Cálculo del PIS</translation>
    </message>
    <message>
        <source>Deduz FECP da Base de Cálculo do Cofins</source>
        <translation>Deduce FECP de la Base de Cálculo del Cofins</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Empresa Local</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Gerar Título Pagar</source>
        <translation>Generar Título Pagar</translation>
    </message>
    <message>
        <source>Presumido</source>
        <translation>Presunto</translation>
    </message>
    <message>
        <source>IVA</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>ICMS Sobre Operação</source>
        <translation>ICMS Sobre Operación</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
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
        <translation>Código DAE</translation>
    </message>
    <message>
        <source>Alíquota Interna Destino</source>
        <translation>Alícuota Interna Destino</translation>
    </message>
    <message>
        <source>Alíquota Interna Redução Destino</source>
        <translation>Alícuota Interna Reducción Destino</translation>
    </message>
    <message>
        <source>Alíquota Fundo Pobreza</source>
        <translation>Alícuota Fondo Pobreza</translation>
    </message>
    <message>
        <source>por NCM</source>
        <translation>por NCM</translation>
    </message>
    <message>
        <source> Forma de Cálculo </source>
        <translation> Forma de Cálculo </translation>
    </message>
    <message>
        <source>Consumidor Final Contribuinte do ICMS</source>
        <translation>Consumidor Final Contribuyente del ICMS</translation>
    </message>
    <message>
        <source>Não Calcular</source>
        <translation>No Calcular</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Base Única (Por Fuera)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Base Doble (Por Dentro)</translation>
    </message>
    <message>
        <source>Não Contribuinte do ICMS</source>
        <translation>No Contribuyente del ICMS</translation>
    </message>
    <message>
        <source>       Possui exceção de regra para Clientes Simples Nacional    </source>
        <translation>       Posee excepción de regla para Clientes Simples Nacional    </translation>
    </message>
    <message>
        <source>Crédito Presumido </source>
        <translation>Crédito Presunto </translation>
    </message>
    <message>
        <source>Retenção</source>
        <translation>Retención</translation>
    </message>
    <message>
        <source>* Ao marcar essa opção, para Simples Nacional, será usada a configuração dessa aba</source>
        <translation>* Al marcar esta opción, para Simples Nacional, se usará la configuración de esta pestaña</translation>
    </message>
    <message>
        <source>** Os Parâmetros de Substituição Tributária deverão ser configurados com base na</source>
        <translation>** Los Parámetros de Sustitución Tributaria deberán configurarse con base en la</translation>
    </message>
    <message>
        <source> Situação Tributária informada nesta aba</source>
        <translation> Situación Tributaria informada en esta pestaña</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Gerar Titulo Pagar</source>
        <translation>Generar Título Pagar</translation>
    </message>
    <message>
        <source>Operação ICMS ST - Anexo II DIEF</source>
        <translation>Operación ICMS ST - Anexo II DIEF</translation>
    </message>
    <message>
        <source>Com ICMS ST Destacado na Nota Fiscal</source>
        <translation>Con ICMS ST Destacado en la Factura</translation>
    </message>
    <message>
        <source>Sem ICMS ST Destacado na Nota Fiscal</source>
        <translation>Sin ICMS ST Destacado en la Factura</translation>
    </message>
    <message>
        <source>Rubro</source>
        <translation>Rubro</translation>
    </message>
    <message>
        <source>Situação Tributária do ICMS informada não encontrada!</source>
        <translation>¡Situación Tributaria del ICMS informada no encontrada!</translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária do ICMS</source>
        <translation>Es necesario informar la Situación Tributaria del ICMS</translation>
    </message>
    <message>
        <source>Valor ad rem ICMS</source>
        <translation>Valor ad rem ICMS</translation>
    </message>
    <message>
        <source>Redução ad rem ICMS</source>
        <translation>Reducción ad rem ICMS</translation>
    </message>
    <message>
        <source>Por Litro</source>
        <translation>Por Litro</translation>
    </message>
    <message>
        <source>Empresa não encontrada. Verifique!</source>
        <translation>Empresa no encontrada. ¡Verifique!</translation>
    </message>
    <message>
        <source>Espécie não encontrada, por favor, verifique!</source>
        <translation>Especie no encontrada, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>Fornecedor não encontrado. por favor, verifique!</source>
        <translation>Proveedor no encontrado. ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>Conta Contábil não encontrada, por favor, verifique</source>
        <translation>Cuenta Contable no encontrada, por favor, verifique</translation>
    </message>
    <message>
        <source>Objeto Custo não encontrado, por favor, verifique!</source>
        <translation>Objeto Costo no encontrado, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>A Porcentagem da Aliquota não pode ser negativa. Verifique!</source>
        <translation>El Porcentaje de la Alícuota no puede ser negativo. ¡Verifique!</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>¡¡Cuenta Desactivada!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>¡¡Cuenta no permitida para Financiero!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo de Impuesto</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alíquota (%)</source>
        <translation>Alícuota (%)</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Produtos que não incide sobre a Pauta</source>
        <translation>Productos a los que no se aplica la Pauta</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Benefício</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Alícuota de Retención</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>Alícuota Costo ICMS</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Código de Ajuste Doc. Fiscal</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decreto</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Inclui Benefício Fiscal</source>
        <translation>Incluye Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Altera</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Altera Ítem</translation>
    </message>
    <message>
        <source>Exclui Benefício Fiscal</source>
        <translation>Borra Beneficio Fiscal</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Por favor informe um produto!</source>
        <translation>¡Por favor informe un producto!</translation>
    </message>
    <message>
        <source>O produto informado não pertence a este Grupo de Icms!</source>
        <translation>¡El producto informado no pertenece a este Grupo ICMS!</translation>
    </message>
    <message>
        <source>O campo Benefício Fiscal deve ser informado!</source>
        <translation>¡El campo Beneficio Fiscal debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Empresa deve ser informado!</source>
        <translation>¡El campo Empresa debe ser informado!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota deve ser maior que 0(zero)!</source>
        <translation>¡El valor del campo Alícuota debe ser mayor que 0(cero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota não por ser maior que 100%!</source>
        <translation>¡El valor del campo Alícuota no puede ser mayor que 100%!</translation>
    </message>
    <message>
        <source>O campo Decreto deve ser informado!</source>
        <translation>¡El campo Decreto debe ser informado!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!</source>
        <translation>¡El valor del campo Alícuota Costo ICMS debe ser mayor que 0 (cero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS não por ser maior que 100%!</source>
        <translation>¡El valor del campo Alícuota Costo ICMS no puede ser mayor que 100%!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção deve ser maior que zero(0)!</source>
        <translation>¡El valor del campo Alícuota de Retención debe ser mayor que cero(0)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção não por ser maior que 100%!</source>
        <translation>¡El valor del campo Alícuota de Retención no puede ser mayor que 100%!</translation>
    </message>
    <message>
        <source>O campo Empresa Local deve ser informado!</source>
        <translation>¡El campo Empresa Local debe ser informado!</translation>
    </message>
    <message>
        <source>Empresa Local não cadastrada.</source>
        <translation>Empresa Local no registrada.</translation>
    </message>
    <message>
        <source>O campo Espécie deve ser informado!</source>
        <translation>¡El campo Especie debe ser informado!</translation>
    </message>
    <message>
        <source>Espécie não cadastrada.</source>
        <translation>Especie no registrada.</translation>
    </message>
    <message>
        <source>O campo Fornecedor deve ser informado!</source>
        <translation>¡El campo Proveedor debe ser informado!</translation>
    </message>
    <message>
        <source>Fornecedor não cadastrado.</source>
        <translation>Proveedor no registrado.</translation>
    </message>
    <message>
        <source>O campo Conta Contábil deve ser informado!</source>
        <translation>¡El campo Cuenta Contable debe ser informado!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado!</source>
        <translation>¡Objeto de Costo no registrado!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!</source>
        <translation>¡El Objeto de Costo no está Activo!</translation>
    </message>
    <message>
        <source>O campo Observação da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Observación de Liquidación y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Código de Ajuste Doc. Fiscal de Liquidación y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Código de Ajuste Liquidación ICMS de Liquidación y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Histórico da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Histórico de Liquidación y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>Benefício Fiscal não cadastrado.</source>
        <translation>Beneficio Fiscal no registrado.</translation>
    </message>
    <message>
        <source>Histórico não cadastrado.</source>
        <translation>Histórico no registrado.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado para Empresa &quot;%3&quot; e UF &quot;%4&quot;.</source>
        <translation>¡Atención! Para el Grupo ICMS &quot;%1&quot;, ya existe Beneficio Fiscal &quot;%2&quot; registrado para la Empresa &quot;%3&quot; y UF &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado.</source>
        <translation>¡Atención! Para el Grupo ICMS &quot;%1&quot;, ya existe Beneficio Fiscal &quot;%2&quot; registrado.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe_Copiar</name>
    <message>
        <source>Copiar Item Grupo ICMS</source>
        <translation>Copiar Ítem del Grupo ICMS</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Categoría del Pedido</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza de la Operación</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Item Grupo ICMS já existe! Por favor, verifique!</source>
        <translation>¡El ítem del Grupo ICMS ya existe! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_Imposto</name>
    <message>
        <source>Detalhes Impostos Agregados</source>
        <translation>Detalles de Impuestos Agregados</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo de Impuesto</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Fórmula Venda</source>
        <translation>Fórmula de Venta</translation>
    </message>
    <message>
        <source>Fórmula Devolução</source>
        <translation>Fórmula de Devolución</translation>
    </message>
</context>
<context>
    <name>TF_GrupoIcmsItemProdutoPauta</name>
    <message>
        <source>Detalhes Produtos que não incide sobre a Pauta</source>
        <translation>Detalles de Productos a los que no se aplica la Pauta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_BeneficioFiscal</name>
    <message>
        <source>Detalhes Benefício Fiscal</source>
        <translation>Detalles del Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decreto</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>Alícuota Costo ICMS</translation>
    </message>
    <message>
        <source>%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)</source>
        <translation>%   (Usado para calcular el Valor del Costo ICMS para el DRV)</translation>
    </message>
    <message>
        <source>Fórmula para Cálculo</source>
        <translation>Fórmula de Cálculo</translation>
    </message>
    <message>
        <source>Possui Resolução SEFAZ nº 33</source>
        <translation>Posee Resolución SEFAZ nº 33</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Gera Título Pagar Retenção</source>
        <translation>Genera Título a Pagar de Retención</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Alícuota de Retención</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Empresa Local</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Apuração e EFD</source>
        <translation>Liquidación y EFD</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Código de Ajuste Doc. Fiscal</translation>
    </message>
    <message>
        <source>Código Ajuste Apuração ICMS</source>
        <translation>Código de Ajuste Liquidación ICMS</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Campos de Substituição (F3)</source>
        <translation>Campos de Sustitución (F3)</translation>
    </message>
    <message>
        <source>Incluir Observações Anteriores</source>
        <translation>Incluir Observaciones Anteriores</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Empresa não cadastrada.</source>
        <translation>Empresa no registrada.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado para Empresa &quot;%3&quot; e UF &quot;%4&quot;.</source>
        <translation>¡Atención! Para el Grupo ICMS &quot;%1&quot;, ya existe Beneficio Fiscal &quot;%2&quot; registrado para la Empresa &quot;%3&quot; y UF &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Empresa Local não cadastrada.</source>
        <translation>Empresa Local no registrada.</translation>
    </message>
    <message>
        <source>Espécie não cadastrada.</source>
        <translation>Especie no registrada.</translation>
    </message>
    <message>
        <source>Fornecedor não cadastrado.</source>
        <translation>Proveedor no registrado.</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>¡¡Cuenta Desactivada!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>¡¡Cuenta no permitida para Finanzas!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado!</source>
        <translation>¡Objeto de Costo no registrado!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!</source>
        <translation>¡El Objeto de Costo no está Activo!</translation>
    </message>
    <message>
        <source>Histórico não cadastrado.</source>
        <translation>Histórico no registrado.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais</name>
    <message>
        <source>Detalhes Benefício Fiscal Observações Anteriores</source>
        <translation>Detalles del Beneficio Fiscal Observaciones Anteriores</translation>
    </message>
    <message>
        <source>&amp;Retornar Observação para o Valor Selecionado</source>
        <translation>&amp;Devolver la Observación Seleccionada</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Observação EFD</source>
        <translation>Observación EFD</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>  Recibo</source>
        <translation>  Recibo</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1ª Vía</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2ª Vía</translation>
    </message>
    <message>
        <source>A Importância de :</source>
        <translation>El Importe de :</translation>
    </message>
    <message>
        <source>ACRÉSCIMOS..........</source>
        <translation>RECARGOS............</translation>
    </message>
    <message>
        <source>AGENCIA</source>
        <translation>SUCURSAL</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Através das formas de Pagamento:</source>
        <translation>A través de las formas de Pago:</translation>
    </message>
    <message>
        <source>Através das formas de pagamento:</source>
        <translation>A través de las formas de pago:</translation>
    </message>
    <message>
        <source>BANCO</source>
        <translation>BANCO</translation>
    </message>
    <message>
        <source>C/ CORRENTE</source>
        <translation>C/ CORRIENTE</translation>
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
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da empresa </source>
        <translation>DECLARO, para los debidos fines de derecho, haber recibido de la empresa </translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>DECLARO, para los debidos fines de derecho, haber recibido de la firma</translation>
    </message>
    <message>
        <source>DESCONTOS...........</source>
        <translation>DESCUENTOS..........</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Data de Emissão:</source>
        <translation>Fecha de Emisión:</translation>
    </message>
    <message>
        <source>Emissão(ões):</source>
        <translation>Emisión(es):</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>FONE:</source>
        <translation>TELÉFONO:</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Teléfono/Fax</translation>
    </message>
    <message>
        <source>Informe a data</source>
        <translation>Informe la fecha</translation>
    </message>
    <message>
        <source>Informe uma data válida !</source>
        <translation>¡Informe una fecha válida!</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>Inscr. Est.</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
    <message>
        <source>LÍQUIDO...................</source>
        <translation>NETO......................</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo. </source>
        <translation>Por ser verdad, firmo el presente recibo. </translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
        <translation>Por ser verdad, firmo el presente recibo, dando amplia, general e irrevocable liquidación, sin nada más que recibir. </translation>
    </message>
    <message>
        <source>R E C I B O</source>
        <translation>R E C I B O</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Referente a:</source>
        <translation>Referente a:</translation>
    </message>
    <message>
        <source>Título(s):</source>
        <translation>Título(s):</translation>
    </message>
    <message>
        <source>VALOR .....................</source>
        <translation>VALOR .....................</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor Recibido</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Vencimiento(s):</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>el importe neto de R$</translation>
    </message>
    <message>
        <source>referente ao pagamento do(s):</source>
        <translation>referente al pago de:</translation>
    </message>
    <message>
        <source>referente ao pagamento final do(s):</source>
        <translation>referente al pago final de:</translation>
    </message>
    <message>
        <source>referente ao pagamento parcial do(s):</source>
        <translation>referente al pago parcial de:</translation>
    </message>
    <message>
        <source>referente ao pagamento total do(s):</source>
        <translation>referente al pago total de:</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Título Pagar Detalle Adjuntos Nota Entrada</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Actualizar Proveedor</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
    <message>
        <source>Banco Pagador</source>
        <translation>Banco Pagador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación Pago Electrónico</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Tipo Persona</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Cámara de Compensación</translation>
    </message>
    <message>
        <source>Tipo PIX</source>
        <translation>Tipo PIX</translation>
    </message>
    <message>
        <source>Chave PIX</source>
        <translation>Clave PIX</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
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
        <translation>¡Banco no Localizado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Tributos e Impuestos SIN código de barras - </translation>
    </message>
    <message>
        <source>.:: Opção Não Disponível ::.</source>
        <translation>.:: Opción No Disponible ::.</translation>
    </message>
    <message>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Atención: Solo se permite PIX para Forma de Lanzamiento = &quot;Transferências via PIX&quot;</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: ¡para Forma de Lanzamiento = &quot;Transferências via PIX&quot; es obligatorio el campo &quot;Tipo PIX&quot;! Por favor verifique</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: ¡para Forma de Lanzamiento = &quot;Transferências via PIX&quot; es obligatorio el campo &quot;CLAVE PIX&quot;! Por favor verifique</translation>
    </message>
    <message>
        <source>Atenção !</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>¡¡Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Solo Transferencia Bancaria ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.</source>
        <translation>¡Atención! El Título tiene observación de Pago Electrónico y la Modalidad seleccionada no permite enviarla.</translation>
    </message>
    <message>
        <source>Por Favor verificar.</source>
        <translation>Por Favor verificar.</translation>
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
        <translation>Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
    </message>
    <message>
        <source>Tributos e Impostos</source>
        <translation>Tributos e Impuestos</translation>
    </message>
    <message>
        <source>Ipva</source>
        <translation>Ipva</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Cuentas y Tributos con Código de Barras</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Forma de Lançamento</source>
        <translation>Forma de Lanzamiento</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Pagador</translation>
    </message>
    <message>
        <source>CNPJ/CPF Pagador</source>
        <translation>CNPJ/CPF Pagador</translation>
    </message>
    <message>
        <source>Sacador</source>
        <translation>Librador</translation>
    </message>
    <message>
        <source>CNPJ/CPF Sacador</source>
        <translation>CNPJ/CPF Librador</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Tipo de Conta</source>
        <translation>Tipo de Cuenta</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Tipo de Servicio / Tipo de Pago</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Pagamento FGTS</source>
        <translation>Pago FGTS</translation>
    </message>
    <message>
        <source>Tipo de Identificação do Contribuinte</source>
        <translation>Tipo de Identificación del Contribuyente</translation>
    </message>
    <message>
        <source>Identificação do Contribuinte</source>
        <translation>Identificación del Contribuyente</translation>
    </message>
    <message>
        <source>Código Receita (Tributo)</source>
        <translation>Código Ingreso (Tributo)</translation>
    </message>
    <message>
        <source>Pesquisa Código de Pagamento</source>
        <translation>Buscar Código de Pago</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Número de Referência</source>
        <translation>Número de Referencia</translation>
    </message>
    <message>
        <source>Número da Parcela / Notificação</source>
        <translation>Número de Cuota / Notificación</translation>
    </message>
    <message>
        <source>Receita Bruta Acumulada</source>
        <translation>Ingreso Bruto Acumulado</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Valor Otras Entidades</translation>
    </message>
    <message>
        <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
        <translation>Inscripción Estadual / Cód. Municipio / N° Declaración</translation>
    </message>
    <message>
        <source>Código Dívida Ativa / N° Etiqueta</source>
        <translation>Código Deuda Activa / N° Etiqueta</translation>
    </message>
    <message>
        <source>Honorários</source>
        <translation>Honorarios</translation>
    </message>
    <message>
        <source>Código de Pagamento</source>
        <translation>Código de Pago</translation>
    </message>
    <message>
        <source>Tipo documento</source>
        <translation>Tipo documento</translation>
    </message>
    <message>
        <source>Identificação do FGTS</source>
        <translation>Identificación del FGTS</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Sello Conectividad Social</translation>
    </message>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Código Município</source>
        <translation>Código Municipio</translation>
    </message>
    <message>
        <source>Exercício (AAAA)</source>
        <translation>Ejercicio (AAAA)</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Tipo de Chave</source>
        <translation>Tipo de Clave</translation>
    </message>
    <message>
        <source>Chave Pix</source>
        <translation>Clave Pix</translation>
    </message>
    <message>
        <source>Pix QR-CODE</source>
        <translation>Pix QR-CODE</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Jurídica</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Conta Pagamento</source>
        <translation>Cuenta de Pago</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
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
        <translation>Clave Aleatoria</translation>
    </message>
    <message>
        <source>Dados Bancários</source>
        <translation>Datos Bancarios</translation>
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
        <translation>TED CIP o STR</translation>
    </message>
    <message>
        <source>TED Especial</source>
        <translation>TED Especial</translation>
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
        <translation>Nº del Título</translation>
    </message>
    <message>
        <source>DEBCAD</source>
        <translation>DEBCAD</translation>
    </message>
    <message>
        <source>REFERÊNCIA</source>
        <translation>REFERENCIA</translation>
    </message>
    <message>
        <source>Pagamento de DPVAT</source>
        <translation>Pago de DPVAT</translation>
    </message>
    <message>
        <source>Parcela Única com Desconto</source>
        <translation>Cuota Única con Descuento</translation>
    </message>
    <message>
        <source>Parcela Única sem Desconto</source>
        <translation>Cuota Única sin Descuento</translation>
    </message>
    <message>
        <source>Parcela Nº 1</source>
        <translation>Cuota Nº 1</translation>
    </message>
    <message>
        <source>Parcela Nº 2</source>
        <translation>Cuota Nº 2</translation>
    </message>
    <message>
        <source>Parcela Nº 3</source>
        <translation>Cuota Nº 3</translation>
    </message>
    <message>
        <source>Parcela Nº 4</source>
        <translation>Cuota Nº 4</translation>
    </message>
    <message>
        <source>Parcela Nº 5</source>
        <translation>Cuota Nº 5</translation>
    </message>
    <message>
        <source>Parcela Nº 6</source>
        <translation>Cuota Nº 6</translation>
    </message>
    <message>
        <source>Pagamento Fornecedor</source>
        <translation>Pago Proveedor</translation>
    </message>
    <message>
        <source>Pagamento Salários</source>
        <translation>Pago Salarios</translation>
    </message>
    <message>
        <source>Pagamento Sinistros Segurados</source>
        <translation>Pago Siniestros Asegurados</translation>
    </message>
    <message>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Pago Gastos Viajero en Tránsito</translation>
    </message>
    <message>
        <source>Pagamento Autorizado</source>
        <translation>Pago Autorizado</translation>
    </message>
    <message>
        <source>Pagamento Credenciados</source>
        <translation>Pago Acreditados</translation>
    </message>
    <message>
        <source>Pagto Representantes/Vendedores Autorizados</source>
        <translation>Pago Representantes/Vendedores Autorizados</translation>
    </message>
    <message>
        <source>Pagamento Benefícios</source>
        <translation>Pago Beneficios</translation>
    </message>
    <message>
        <source>Pagamento Diversos</source>
        <translation>Pago Diversos</translation>
    </message>
    <message>
        <source>Pagamento de Contas, Tributos e Impostos</source>
        <translation>Pago de Cuentas, Tributos e Impuestos</translation>
    </message>
    <message>
        <source>Consulta de Tributos a pagar</source>
        <translation>Consulta de Tributos a pagar</translation>
    </message>
    <message>
        <source>Pagamentos Diversos</source>
        <translation>Pagos Diversos</translation>
    </message>
    <message>
        <source>Bloqueto Eletrônico</source>
        <translation>Boleto Electrónico</translation>
    </message>
    <message>
        <source>Pagamento Dividendos</source>
        <translation>Pago Dividendos</translation>
    </message>
    <message>
        <source>Consulta de Tributos a Pagar</source>
        <translation>Consulta de Tributos a Pagar</translation>
    </message>
    <message>
        <source>Alegação do Sacado</source>
        <translation>Alegación del Girado</translation>
    </message>
    <message>
        <source>Pagamento Representantes/Vendedores Autorizados</source>
        <translation>Pago Representantes/Vendedores Autorizados</translation>
    </message>
    <message>
        <source>Pagamento Representantes/Vendedores </source>
        <translation>Pago Representantes/Vendedores </translation>
    </message>
    <message>
        <source>Pagamento de Fornecedores</source>
        <translation>Pago de Proveedores</translation>
    </message>
    <message>
        <source>Pagamento de Terceiros</source>
        <translation>Pago de Terceros</translation>
    </message>
    <message>
        <source>Seviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Ordem de Pagamento</source>
        <translation>Orden de Pago</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cheque Administrativo</translation>
    </message>
    <message>
        <source>Dividendos</source>
        <translation>Dividendos</translation>
    </message>
    <message>
        <source>Debêntures </source>
        <translation>Debentures </translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Tributos</source>
        <translation>Tributos</translation>
    </message>
    <message>
        <source>Salários</source>
        <translation>Salarios</translation>
    </message>
    <message>
        <source>Fundos De Investimentos</source>
        <translation>Fondos De Inversión</translation>
    </message>
    <message>
        <source>Sinistros De Seguros</source>
        <translation>Siniestros De Seguros</translation>
    </message>
    <message>
        <source>Despesas Viajante Em Trânsito</source>
        <translation>Gastos Viajero En Tránsito</translation>
    </message>
    <message>
        <source>Representantes Autorizados</source>
        <translation>Representantes Autorizados</translation>
    </message>
    <message>
        <source>Benefícios</source>
        <translation>Beneficios</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Pagamento Fornecedores</source>
        <translation>Pago Proveedores</translation>
    </message>
    <message>
        <source>Pagamento de Tributos</source>
        <translation>Pago de Tributos</translation>
    </message>
    <message>
        <source> Crédito em Conta</source>
        <translation> Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínio</source>
        <translation>Pago de Alquiler/Condominio</translation>
    </message>
    <message>
        <source>Pagamento de Duplicata/Títulos</source>
        <translation>Pago de Duplicata/Títulos</translation>
    </message>
    <message>
        <source>Pagamento de Dividendos</source>
        <translation>Pago de Dividendos</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidade Escolar</source>
        <translation>Pago de Mensualidad Escolar</translation>
    </message>
    <message>
        <source>Pagamento de Salários</source>
        <translation>Pago de Salarios</translation>
    </message>
    <message>
        <source>Pagamento a Fornecedores</source>
        <translation>Pago a Proveedores</translation>
    </message>
    <message>
        <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
        <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
    </message>
    <message>
        <source>Repasse de Arrecadação/Pagamento de Tributos</source>
        <translation>Transferencia de Recaudación/Pago de Tributos</translation>
    </message>
    <message>
        <source>Transferência Internacional em Real</source>
        <translation>Transferencia Internacional en Real</translation>
    </message>
    <message>
        <source>DOC para Poupança</source>
        <translation>DOC para Ahorro</translation>
    </message>
    <message>
        <source>DOC para Depósito Judicial</source>
        <translation>DOC para Depósito Judicial</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Pagamento de bolsa auxílio</source>
        <translation>Pago de beca auxilio</translation>
    </message>
    <message>
        <source>Remuneração à cooperado</source>
        <translation>Remuneración a cooperado</translation>
    </message>
    <message>
        <source>Pagamento de honorários</source>
        <translation>Pago de honorarios</translation>
    </message>
    <message>
        <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
        <translation>Pago de prebenda (Remuneración a padres y sacerdotes)</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Ejercicio (DDMMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Ejercicio (MMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Ejercicio (MMAAAA) / N° Cuota</translation>
    </message>
    <message>
        <source>Exercício (&quot;DDMMAAAA&quot;)</source>
        <translation>Ejercicio (&quot;DDMMAAAA&quot;)</translation>
    </message>
    <message>
        <source>Exercício (&quot;MMAAAA&quot;)</source>
        <translation>Ejercicio (&quot;MMAAAA&quot;)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Ejercicio (AAAAMMDD)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Ejercicio (AAAAMM)</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras Incorrecta!</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Tipo de Cuenta</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto</source>
        <translation>El formato del Tipo de Clave E-mail es incorrecto</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Liquidación de cobranza</translation>
    </message>
    <message>
        <source>Nota Fiscal / Fatura</source>
        <translation>Factura Fiscal / Factura</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusión</translation>
    </message>
    <message>
        <source>Favor verificar.</source>
        <translation>Favor verificar.</translation>
    </message>
    <message>
        <source>Tipo do Pagamento</source>
        <translation>Tipo de Pago</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicado</translation>
    </message>
    <message>
        <source>Títulos de Cobrança</source>
        <translation>Títulos de Cobranza</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
        <translation>¡El Tipo de Clave CPF/CNPJ debe tener 11 o 14 caracteres!</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Finalidade DOC</source>
        <translation>Finalidad DOC</translation>
    </message>
    <message>
        <source>Tipo de Serviço</source>
        <translation>Tipo de Servicio</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>Finalidad TED</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura Fiscal</translation>
    </message>
    <message>
        <source>PIX QR Code</source>
        <translation>Código QR PIX</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Código de Pagamento não localizado!</source>
        <translation>¡Código de Pago no encontrado!</translation>
    </message>
    <message>
        <source>Pesquisa Tipo documento</source>
        <translation>Buscar Tipo de documento</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!</source>
        <translation>¡Atención! ¡Código de Barras Incorrecto!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!</source>
        <translation>¡Atención! ¡Línea Digitable Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos de la Línea Digitable Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!</source>
        <translation>¡Atención! ¡La cantidad de dígitos del Código de Barras es insuficiente para la configuración de este banco!</translation>
    </message>
    <message>
        <source>Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
        <translation>Hay campos configurados que llegan hasta la posición %1 y el código de barras informado tiene solo %2 posiciones.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Dac´s da Linha Digitável não conferem!</source>
        <translation>¡Los dígitos verificadores de la Línea Digitable no coinciden!</translation>
    </message>
    <message>
        <source>Dígito verificador do Código de Barras não confere!</source>
        <translation>¡El dígito verificador del Código de Barras no coincide!</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
    </message>
    <message>
        <source>Tipo Cód. Barras</source>
        <translation>Tipo Cód. Barras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um valor válido.</source>
        <translation>&quot;%1&quot; no es un valor válido.</translation>
    </message>
    <message>
        <source>Atenção! O Código de Barra deve conter apenas dígitos.</source>
        <translation>¡Atención! El Código de Barras debe contener solo dígitos.</translation>
    </message>
    <message>
        <source>Atenção! O código informado não é um código de arrecadação (o primeiro dígito deve ser 8).</source>
        <translation>¡Atención! El código informado no es un código de recaudación (el primer dígito debe ser 8).</translation>
    </message>
    <message>
        <source>01- Nota Fiscal / Fatura</source>
        <translation>01- Nota Fiscal / Factura</translation>
    </message>
    <message>
        <source>02 - Fatura</source>
        <translation>02 - Factura</translation>
    </message>
    <message>
        <source>03 - Nota Fiscal</source>
        <translation>03 - Nota Fiscal</translation>
    </message>
    <message>
        <source>04 - Duplicata</source>
        <translation>04 - Duplicado</translation>
    </message>
    <message>
        <source>05 - Outros</source>
        <translation>05 - Otros</translation>
    </message>
    <message>
        <source>C (Outra Titularidade)</source>
        <translation>C (Otra Titularidad)</translation>
    </message>
    <message>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Misma Titularidad)</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínios</source>
        <translation>Pago de Alquiler/Condominios</translation>
    </message>
    <message>
        <source>Pagamento de Duplicatas/Títulos</source>
        <translation>Pago de Duplicados/Títulos</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>Pago de Mensualidades Escolares</translation>
    </message>
    <message>
        <source>Pagamento de Fornec/Honor.</source>
        <translation>Pago de Proveed./Honor.</translation>
    </message>
    <message>
        <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
        <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
    </message>
    <message>
        <source>Repasse Arrec./Pagto Tributos</source>
        <translation>Traspaso Recaud./Pago Tributos</translation>
    </message>
    <message>
        <source>Transferência Internac. em Reais</source>
        <translation>Transferencia Internac. en Reales</translation>
    </message>
    <message>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED para Ahorro</translation>
    </message>
    <message>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED para Depósito Judicial</translation>
    </message>
    <message>
        <source>Pensão Alimentícia</source>
        <translation>Pensión Alimenticia</translation>
    </message>
    <message>
        <source>Restituição de Imposto de Renda</source>
        <translation>Restitución de Impuesto a la Renta</translation>
    </message>
    <message>
        <source>Conta Corrente Individual</source>
        <translation>Cuenta Corriente Individual</translation>
    </message>
    <message>
        <source>Conta Poupança Individual</source>
        <translation>Cuenta de Ahorro Individual</translation>
    </message>
    <message>
        <source>Cota Depósito judicial/Dep. consignação Individual</source>
        <translation>Cuota Depósito judicial/Dep. consignación Individual</translation>
    </message>
    <message>
        <source>Conta Corrente Conjunta</source>
        <translation>Cuenta Corriente Conjunta</translation>
    </message>
    <message>
        <source>Conta Poupança Conjunta</source>
        <translation>Cuenta de Ahorro Conjunta</translation>
    </message>
    <message>
        <source>Conta depósito judicial/Dep. consignação conjunta</source>
        <translation>Cuenta depósito judicial/Dep. consignación conjunta</translation>
    </message>
    <message>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Pago de Tributos de Impuestos</translation>
    </message>
    <message>
        <source>Pagamento de Empréstimos</source>
        <translation>Pago de Préstamos</translation>
    </message>
    <message>
        <source>Pagamento de Comissões</source>
        <translation>Pago de Comisiones</translation>
    </message>
    <message>
        <source>Pagamento de Lojistas </source>
        <translation>Pago de Comerciantes </translation>
    </message>
    <message>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Pago Anticipo/Ajuste gastos de Viaje</translation>
    </message>
    <message>
        <source>Reembolso de Despesas</source>
        <translation>Reembolso de Gastos</translation>
    </message>
    <message>
        <source>Reembolso Autorizado</source>
        <translation>Reembolso Autorizado</translation>
    </message>
    <message>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Pago de Beneficios (Complemento Jubilación/Pensión)</translation>
    </message>
    <message>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Pago Asistencia Médica/Odontológica</translation>
    </message>
    <message>
        <source>Pagamento PIS/PASEP</source>
        <translation>Pago PIS/PASEP</translation>
    </message>
    <message>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Pago de la Guía de la Seguridad Social</translation>
    </message>
    <message>
        <source>Pagamento Salário</source>
        <translation>Pago Salario</translation>
    </message>
    <message>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Pago Anticipo Salario</translation>
    </message>
    <message>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Pago Aguinaldo</translation>
    </message>
    <message>
        <source>Pagamento de Férias</source>
        <translation>Pago de Vacaciones</translation>
    </message>
    <message>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Pago Jubilación/Otras</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Documento de Orden de Crédito</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Crédito en Cuenta Corriente en Tiempo Real</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Seguimiento de Títulos (DDA)</translation>
    </message>
    <message>
        <source>Crédito Administrativo</source>
        <translation>Crédito Administrativo</translation>
    </message>
    <message>
        <source>Crédito em Conta Poupança</source>
        <translation>Crédito en Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Emissão de Cheque Salário</source>
        <translation>Emisión de Cheque Salario</translation>
    </message>
    <message>
        <source>Arrecadação de Tributos Federeais</source>
        <translation>Recaudación de Tributos Federales</translation>
    </message>
    <message>
        <source>Tipo de Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Hora Consulta Saldo</source>
        <translation>Hora Consulta Saldo</translation>
    </message>
    <message>
        <source>Tipo DOC/TED</source>
        <translation>Tipo DOC/TED</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Título de Tercero</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Cheque OP</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Seguimiento de Títulos (DDA)</translation>
    </message>
    <message>
        <source>Código de Rastreamento</source>
        <translation>Código de Seguimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Campo Livre</source>
        <translation>Campo Libre</translation>
    </message>
    <message>
        <source>Dígito Cód. Barras</source>
        <translation>Dígito Cód. Barras</translation>
    </message>
    <message>
        <source>Reconhecimento Dívida</source>
        <translation>Reconocimiento Deuda</translation>
    </message>
    <message>
        <source>Motivo Alegação</source>
        <translation>Motivo Alegación</translation>
    </message>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>Código Pago INSS</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en el HSBC</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera en otros Bancos</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en otros Bancos</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Actualizar los datos de cuenta corriente en el registro del proveedor</translation>
    </message>
    <message>
        <source>Pesquisa Filial</source>
        <translation>Buscar Sucursal</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>¡Banco del Proveedor no Encontrado! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Banco no encontrado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente 
 a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>¿Confirma la actualización de los datos de 
 banco, agencia y cuenta corriente en el registro del proveedor?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>¡No fue posible actualizar los datos en el registro del proveedor!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>¡Datos actualizados!</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Permite configurar el Dispositivo Óptico (Lector CodBar)</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Lector CodBar</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Lector CodBar desactivado</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Lector CodBar activado</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!
Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>¡Problemas al abrir la conexión con el lector de CodBar!
¡Verifique sus configuraciones en el registro de parámetros o en el botón &quot;Lector&quot; de esta pantalla!</translation>
    </message>
    <message>
        <source>Atenção!
Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>¡Atención!
¡Informe el Banco de la Modalidad para leer el Codbar!</translation>
    </message>
    <message>
        <source>Pesquisa Tipo de Código de Barras</source>
        <translation>Buscar Tipo de Código de Barras</translation>
    </message>
    <message>
        <source> Tipo Lay-Out </source>
        <translation> Tipo de Diseño </translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque de la Línea digitable deberá contener 12 dígitos. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque 1 debe llenarse antes de llenar los demás bloques. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source> Tipo </source>
        <translation> Tipo </translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)</source>
        <translation>&amp;Ocho Centavos)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1.234,78</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;Mil doscientos treinta y cuatro reales con Setenta y </translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Agrega Pago Electrónico</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Banco Destino</translation>
    </message>
    <message>
        <source>Banco Detalhe</source>
        <translation>Banco Detalle</translation>
    </message>
    <message>
        <source>Banco Origem</source>
        <translation>Banco Origen</translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation>Ciudad, Día de Mes </translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Cuenta Corriente Predeterminada</translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation>¡Copia Efectuada!</translation>
    </message>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copiar Configuración del Boleto de un Banco a Otro</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Detalles Pago Electrónico</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Excluye Pago Electrónico</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página Web</translation>
    </message>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Impresión de Boletos</translation>
    </message>
    <message>
        <source>Informe o Valor...</source>
        <translation>Informe el Valor...</translation>
    </message>
    <message>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
    <message>
        <source>Informe os valores...</source>
        <translation>Informe los valores...</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Marque ao menos um Tipo Origem para copiar!</source>
        <translation>¡Marque al menos un Tipo Origen para copiar!</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Modifica Pago Electrónico</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation>Nombre de la Empresa</translation>
    </message>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>¡Nombre de Campo Inválido!</translation>
    </message>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Nombre del procedimiento que imprimirá los Boletos</translation>
    </message>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>¡No está permitido copiar al mismo banco!</translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>¡El Banco Destino ya posee configuraciones! ¿Desea regrabarlas?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>¡El Banco Origen no posee configuraciones para Código de Barras! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>¡El Banco Origen no posee configuraciones para Línea Digitable! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Pago Electrónico</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Busca Banco</translation>
    </message>
    <message>
        <source>Pesquisa Campo</source>
        <translation>Busca Campo</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Busca Número de las Cuentas</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation>Página Web</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Cantidad Líneas</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation>Tipo Origen</translation>
    </message>
</context>
<context>
    <name>Montador</name>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
</context>
<context>
    <name>TF_PontoControlePesquisaLote</name>
    <message>
        <source>Pesquisa Lote</source>
        <translation>Búsqueda de Lote</translation>
    </message>
    <message>
        <source>&lt;F11&gt; &amp;Cancela</source>
        <translation>&lt;F11&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;F12&gt; &amp;Ok</source>
        <translation>&lt;F12&gt; &amp;Aceptar</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>O.C.</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
</TS>
