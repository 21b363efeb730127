-- The slaughter line's first control point, station ABATE01: 203 dpi labels, no serial
-- reader of its own.
INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra, terminal_sem_porta_serial,
                                         utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao)
VALUES (1, 'ABATE01', '1', 1, 1, 1)
ON CONFLICT (codigo_empresa, estacao) DO NOTHING;
