-- Labels of the slaughter line's first control point (company 1): the identification label
-- (layout 3) as ZPL templates for 203, 300 and 600 dpi, the hide label (layout 4) as a line
-- layout of two lines, and the graphics package the identification label prints its logo from.
UPDATE zorve_ven.layout_exp
   SET novo_layout = 1,
       sql = $sql$SELECT CAST(:ID_REGISTRO_ABATE AS numeric) AS id_registro_abate, CAST(:CRACHA AS varchar) AS cracha,
       to_char(CAST(:DATA_ABATE AS timestamp), 'DD/MM/YYYY') AS data_abate, e.nome_fantasia AS empresa,
       (SELECT string_agg(lpad(to_hex(ascii(c) & 255), 2, '0') || lpad(to_hex(ascii(c) >> 8), 2, '0'), '' ORDER BY n)
          FROM regexp_split_to_table(e.razao_social, '') WITH ORDINALITY AS t(c, n)) AS razao_social_hex
  FROM zorve_fis.empresa e
 WHERE e.codigo_empresa = :EMPRESA$sql$,
       layout_etiqueta = '^XA^CI28^FO20,20^XGR:LOGO.GRF,1,1^FS^FO180,20^A0N,24,24^FD<<UNICODE RAZAO_SOCIAL_HEX>>^FS'
                         '^FO180,60^A0N,40,40^FDCRACHA <<CRACHA>>^FS^FO180,110^A0N,28,28^FD<<EMPRESA>> ABATE <<DATA_ABATE>>^FS'
                         '^FO180,150^BY2^BCN,70,Y,N,N^FD<<ID_REGISTRO_ABATE>>^FS^XZ',
       layout_etiqueta_300dpi = '^XA^CI28^FO30,30^XGR:LOGO.GRF,2,2^FS^FO270,30^A0N,36,36^FD<<UNICODE RAZAO_SOCIAL_HEX>>^FS'
                                '^FO270,90^A0N,60,60^FDCRACHA <<CRACHA>>^FS^FO270,165^A0N,42,42^FD<<EMPRESA>> ABATE <<DATA_ABATE>>^FS'
                                '^FO270,225^BY3^BCN,105,Y,N,N^FD<<ID_REGISTRO_ABATE>>^FS^XZ',
       layout_etiqueta_600dpi = '^XA^CI28^FO60,60^XGR:LOGO.GRF,4,4^FS^FO540,60^A0N,72,72^FD<<UNICODE RAZAO_SOCIAL_HEX>>^FS'
                                '^FO540,180^A0N,120,120^FDCRACHA <<CRACHA>>^FS^FO540,330^A0N,84,84^FD<<EMPRESA>> ABATE <<DATA_ABATE>>^FS'
                                '^FO540,450^BY6^BCN,210,Y,N,N^FD<<ID_REGISTRO_ABATE>>^FS^XZ'
 WHERE id_layout_exp = 3 AND sql IS NULL;

UPDATE zorve_ven.layout_exp
   SET novo_layout = 0,
       sql = 'SELECT CAST(:ID_REGISTRO_ABATE AS numeric) AS "ID_REGISTRO_ABATE", CAST(:CRACHA AS varchar) AS "CRACHA",'
             ' CAST(:DATA_ABATE AS timestamp) AS "DATA_ABATE"'
 WHERE id_layout_exp = 4 AND sql IS NULL;
INSERT INTO zorve_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
VALUES (41, 4, 1), (42, 4, 2)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo, formato, tamanho, nome)
VALUES (411, 41, 1, 'C', 'COURO ', NULL, 6, 'Título'),
       (412, 41, 2, 'V', 'CRACHA', NULL, 10, 'Crachá'),
       (421, 42, 1, 'V', 'DATA_ABATE', 'DD/MM/YYYY', 10, 'Data de abate'),
       (422, 42, 2, 'C', ' ID ', NULL, 4, 'Rótulo do registro'),
       (423, 42, 3, 'V', 'ID_REGISTRO_ABATE', '0000000000', 10, 'Registro de abate')
ON CONFLICT DO NOTHING;

-- Two small graphics (~DG: name, total bytes, bytes per row, then the image in hexadecimal).
INSERT INTO zorve_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (1, 'LOGOTIPOS ETIQUETA IDENTIFICAÇÃO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
VALUES (1, 1, 'LOGO.GRF', E'~DGR:LOGO.GRF,00032,004,\r\nFFFFFFFF80000001BFFFFFFDA0000005A0000005BFFFFFFD80000001FFFFFFFF\r\n'),
       (2, 1, 'SELO.GRF', E'~DGR:SELO.GRF,00008,001,\r\n3C4281A5A581423C\r\n')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (3, 1) ON CONFLICT DO NOTHING;
