"""A parameter study spread by dask.distributed over worker processes on this
machine, as the README shows it: each worker unpickles the program from its
text and gives the numbers a run here gives."""
import distributed

import brenno

LOOP = "K = 1; L(s) = K*exp(-0.5*s)/(s*(s+2)); PROBE L(s);"


def phase_margin(gain):
    program = brenno.Program(LOOP.replace("K = 1;", f"K = {gain!r};"))
    return program.margins(0.01, 100, 400)["pm"]


def test_a_local_cluster_of_processes_runs_a_parameter_study():
    gains = [0.5, 1.0, 2.0, 4.0]
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        margins = client.gather(client.map(phase_margin, gains))
        program = client.scatter(brenno.Program(LOOP))
        family = client.submit(lambda p: p.margins(0.01, 100, 400, vary="K=0.5,1,2,4"), program).result()
    assert margins == [phase_margin(gain) for gain in gains]
    assert [curve["pm"] for curve in family.values()] == margins
