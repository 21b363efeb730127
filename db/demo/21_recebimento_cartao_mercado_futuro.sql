-- Demo of the receiving property, the producer's signature card and the futures-market
-- negotiation on the purchase order record window. Pending orders of line 1 show each case:
--   origin "UE" (signature check required): order 241 (producer 108, card on file, a
--   one-page PDF), order 208 (producer 117, expired card), order 151 (producer 118, no
--   card); orders of the other origins show no card panel;
--   futures market: order 180 pending, order 216 accepted, order 171 refused with its
--   justification (company 1 accepts futures-market negotiations);
--   receiving property: order 160 (producer 101) receives its cattle on property 1002 of
--   producer 2002 (company 1 uses the monitoring integration, which shows that page).
-- Loading it again changes nothing.

UPDATE zorve_pec.parametro_ordem_compra_gado
   SET utiliza_integracao_niceplanet = 1, aceite_negociacao_futura = 1
 WHERE codigo_empresa = 1;

INSERT INTO zorve_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, data_inclusao, data_vigencia,
                                             cartao_assinatura_nome, cartao_assinatura_arquivo)
VALUES (90002, 117, CAST(current_date AS timestamp(0)) - interval '400 days',
        CAST(current_date AS timestamp(0)) - interval '30 days', 'cartao_assinatura_2017.pdf',
        decode(
                'JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUg' ||
                'L1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAg' ||
                'UiAvTWVkaWFCb3ggWzAgMCA0MjAgMjAwXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIg' ||
                'Pj4gPj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCAxMTQgPj4Kc3RyZWFtCkJUIC9GMSAxOCBUZiA0MCAxMjAgVGQgKENh' ||
                'cnRhbyBkZSBhc3NpbmF0dXJhIGRvIHBlY3VhcmlzdGEpIFRqIDAgLTQwIFRkIChBc3NpbmF0dXJhOiBfX19fX19fX19fX19fX19f' ||
                'X19fX19fKSBUaiBFVAplbmRzdHJlYW0KZW5kb2JqCjUgMCBvYmoKPDwgL1R5cGUgL0ZvbnQgL1N1YnR5cGUgL1R5cGUxIC9CYXNl' ||
                'Rm9udCAvSGVsdmV0aWNhID4+CmVuZG9iagp4cmVmCjAgNgowMDAwMDAwMDAwIDY1NTM1IGYgCjAwMDAwMDAwMDkgMDAwMDAgbiAK' ||
                'MDAwMDAwMDA1OCAwMDAwMCBuIAowMDAwMDAwMTE1IDAwMDAwIG4gCjAwMDAwMDAyNDEgMDAwMDAgbiAKMDAwMDAwMDQwNiAwMDAw' ||
                'MCBuIAp0cmFpbGVyCjw8IC9TaXplIDYgL1Jvb3QgMSAwIFIgPj4Kc3RhcnR4cmVmCjQ3NgolJUVPRgo=',
               'base64'))
ON CONFLICT DO NOTHING;
-- The card on file of producer 108 is the same one-page document, so viewing it opens a
-- document a viewer reads.
UPDATE zorve_pec.pecuarista_assinatura
   SET cartao_assinatura_arquivo = (SELECT cartao_assinatura_arquivo FROM zorve_pec.pecuarista_assinatura
                                     WHERE id_pecuarista_assinatura = 90002)
 WHERE id_pecuarista_assinatura = 90001
   AND cartao_assinatura_arquivo = convert_to('%PDF-1.4 demo', 'UTF8');

UPDATE zorve_pec.ordem_compra_gado
   SET justifica_recusa_negociacao = 'Preço do contrato futuro abaixo da cotação do dia; renegociar na próxima semana.'
 WHERE id_ordem_compra_gado = 171
   AND situacao_negociacao_m_futuro = 'R'
   AND justifica_recusa_negociacao IS NULL;

UPDATE zorve_pec.ordem_compra_gado
   SET id_entidade_proprietario_receb = 102, id_propriedade_rural_receb = 1002
 WHERE id_ordem_compra_gado = 160
   AND id_propriedade_rural_receb IS NULL
   AND EXISTS (SELECT 1 FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1002 AND id_entidade = 102);
